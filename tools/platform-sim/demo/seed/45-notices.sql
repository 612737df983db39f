-- Demo Shop has seen its notices up to 10:05: the fans that came after on
-- four of its items are new (the badge's 4), and so are two comments its
-- relations wrote on other pages.
UPDATE users SET notices_seen = '2026-12-15 10:05:00' WHERE id = 2001;
