-- An application's gallery: the pictures its editor lists beside it.
ALTER TABLE pictures ADD COLUMN application INTEGER NOT NULL DEFAULT 0;
CREATE INDEX pictures_item ON pictures(type, item);
-- A picture under review: 1 awaiting it (listed, not yet the owner's to
-- change), 2 held after a report (kept until the report is settled).
ALTER TABLE pictures ADD COLUMN review INTEGER NOT NULL DEFAULT 0;
