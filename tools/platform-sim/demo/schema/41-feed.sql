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

-- A share is a feed item of the sharer's page (its target_account) that
-- names the item it shares: an activity or a picture, by kind and id; its
-- text is the sharer's words. The shares of an item are these rows.
ALTER TABLE activities ADD COLUMN shared_kind TEXT NOT NULL DEFAULT '';
ALTER TABLE activities ADD COLUMN shared INTEGER NOT NULL DEFAULT 0;
CREATE INDEX activities_shared ON activities(shared_kind, shared);
CREATE VIEW shares AS
SELECT id, shared_kind AS target_kind, shared AS target, user, account, text, at
  FROM activities WHERE shared_kind <> '';

-- What the feed shows of each activity. `page` is the feed it is on; a
-- share shows the item it shares (its kind, account, pictures, text, link)
-- under the sharer's name, time and words (`said`), and refers to that
-- item: a shared activity by its id, a shared picture by the share's own.
-- `item_grp` is the group the item was posted in, the shared one's for a share.
CREATE VIEW feed_items AS
SELECT id, account, user, at, grp, visibility, target_account AS page, verb, type, sub_type,
       target_account AS item_account, pictures, album, item_user, text, product, publication,
       users, link, link_image, link_title, media, 0 AS shared, '' AS said, id AS reference,
       grp AS item_grp
  FROM activities WHERE shared_kind = ''
UNION ALL
SELECT t.id, t.account, t.user, t.at, t.grp, t.visibility, t.target_account, 'shared a post of',
       s.type, s.sub_type, s.target_account, s.pictures, s.album, s.item_user, s.text, s.product,
       s.publication, '', s.link, s.link_image, s.link_title, s.media, 1, t.text, s.id, s.grp
  FROM activities t JOIN activities s ON s.id = t.shared WHERE t.shared_kind = 'activity'
UNION ALL
SELECT t.id, t.account, t.user, t.at, t.grp, t.visibility, t.target_account, 'shared a photo of',
       p.type, 0, p.account, p.id, COALESCE(p.album, 0),
       CASE p.type WHEN 2 THEN p.item
            ELSE COALESCE((SELECT MIN(u.id) FROM users u WHERE u.account = p.account), 0) END,
       p.caption, CASE p.type WHEN 3 THEN p.item ELSE 0 END,
       COALESCE((SELECT i.publication FROM publication_items i WHERE i.id = p.pub_item), 0), '',
       '', '', '', CASE p.media WHEN 'video' THEN '1' ELSE '' END, 1, t.text, t.id, 0
  FROM activities t JOIN pictures p ON p.id = t.shared WHERE t.shared_kind = 'picture';
