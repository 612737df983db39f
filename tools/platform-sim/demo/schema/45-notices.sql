-- Notices: what others did to a user's items (fans, comments, shares,
-- sponsorings, subscriptions to the page) and what the user's relations
-- commented elsewhere. They are read from the feed's own tables; only what
-- the user has seen is kept here.

-- Every event a notice can tell, with the account that owns its item.
-- type: 1 fan, 2 comment, 3 share, 4 sponsoring, 6 subscription.
CREATE VIEW notice_events AS
SELECT 1 AS type, f.target_kind AS item_kind, f.target AS item, f.user AS actor, f.id AS ref,
       f.at AS at,
       CASE f.target_kind WHEN 'picture' THEN p.account WHEN 'activity' THEN a.account
            WHEN 'comment' THEN c.account ELSE f.target END AS owner
  FROM fans f
  LEFT JOIN pictures p ON f.target_kind = 'picture' AND p.id = f.target
  LEFT JOIN activities a ON f.target_kind = 'activity' AND a.id = f.target
  LEFT JOIN comments c ON f.target_kind = 'comment' AND c.id = f.target
UNION ALL
-- A sponsoring's words are told by its sponsoring.
SELECT 2, m.target_kind, m.target, m.user, m.id, m.at,
       CASE m.target_kind WHEN 'picture' THEN p.account WHEN 'activity' THEN a.account
            WHEN 'comment' THEN c.account ELSE m.target END
  FROM comments m
  LEFT JOIN pictures p ON m.target_kind = 'picture' AND p.id = m.target
  LEFT JOIN activities a ON m.target_kind = 'activity' AND a.id = m.target
  LEFT JOIN comments c ON m.target_kind = 'comment' AND c.id = m.target
  WHERE m.sponsoring IS NULL AND m.at IS NOT NULL
UNION ALL
SELECT 3, s.target_kind, s.target, s.user, s.id, s.at,
       CASE s.target_kind WHEN 'picture' THEN p.account WHEN 'activity' THEN a.account
            WHEN 'comment' THEN c.account ELSE s.target END
  FROM shares s
  LEFT JOIN pictures p ON s.target_kind = 'picture' AND p.id = s.target
  LEFT JOIN activities a ON s.target_kind = 'activity' AND a.id = s.target
  LEFT JOIN comments c ON s.target_kind = 'comment' AND c.id = s.target
UNION ALL
SELECT 4, target_kind, target, user, id, at, item_account FROM sponsorings
UNION ALL
SELECT 6, 'account', account, user, rowid, at, account FROM subscriptions;

-- A notice (one kind of event on one item) seen up to its event seen_ref
-- (the event's row in its own table); a later event makes it new again.
CREATE TABLE notice_reads (
  user INTEGER NOT NULL REFERENCES users(id),
  type INTEGER NOT NULL,
  item_kind TEXT NOT NULL,
  item INTEGER NOT NULL,
  seen_ref INTEGER NOT NULL,
  PRIMARY KEY (user, type, item_kind, item)
);
