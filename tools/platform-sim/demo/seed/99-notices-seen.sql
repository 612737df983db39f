-- Last of the seed, so that it reads every event the files before wrote.
-- Demo Shop has seen every notice whose last event came by 10:05: the fans
-- that came after on four of its items are new (the badge's 4), and so are
-- the comments its relations wrote after that in two threads elsewhere.
INSERT INTO notice_reads (user, type, item_kind, item, seen_ref)
SELECT 2001, type, item_kind, item, MAX(ref) FROM notice_events
GROUP BY type, item_kind, item HAVING MAX(at) <= '2026-12-15 10:05:00';
