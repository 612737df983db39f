-- The page header: what a page's user says of being there, and the day the
-- account joined the platform.
ALTER TABLE users ADD COLUMN online_text TEXT NOT NULL DEFAULT '';
-- 1 while the user shows as available in the messenger (its status mark).
ALTER TABLE users ADD COLUMN online_status INTEGER NOT NULL DEFAULT 0;
ALTER TABLE accounts ADD COLUMN registered DATE;
