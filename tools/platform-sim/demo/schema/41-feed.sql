-- What the feed shows of an activity beyond its author and text: the group
-- it is posted in (0: the page's own feed), the user it is about, the users
-- it names, how the feed words it (sub_type), whether the viewer follows the
-- page, and the link a shared link shows.
ALTER TABLE activities ADD COLUMN grp INTEGER NOT NULL DEFAULT 0;
ALTER TABLE activities ADD COLUMN item_user INTEGER NOT NULL DEFAULT 0;
ALTER TABLE activities ADD COLUMN users TEXT NOT NULL DEFAULT '';
ALTER TABLE activities ADD COLUMN sub_type INTEGER NOT NULL DEFAULT 0;
ALTER TABLE activities ADD COLUMN subscribed INTEGER NOT NULL DEFAULT 1;
ALTER TABLE activities ADD COLUMN visibility INTEGER NOT NULL DEFAULT 0;
ALTER TABLE activities ADD COLUMN link TEXT NOT NULL DEFAULT '';
ALTER TABLE activities ADD COLUMN link_image TEXT NOT NULL DEFAULT '';
ALTER TABLE activities ADD COLUMN link_title TEXT NOT NULL DEFAULT '';
ALTER TABLE activities ADD COLUMN media TEXT NOT NULL DEFAULT '';
CREATE INDEX activities_account ON activities(account, grp);
