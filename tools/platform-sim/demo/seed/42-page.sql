-- Every page joined the platform on the demo's first day, but for the three
-- pages the demo opens most.
UPDATE accounts SET registered = '2020-02-01';
UPDATE accounts SET registered = '2019-03-14' WHERE id = 1001;
UPDATE accounts SET registered = '2020-01-01' WHERE id = 5005;
UPDATE accounts SET registered = '2015-06-05' WHERE id = 5010;

-- What the page users of Demo Shop, Awa and Fresh Farm say in their headers.
UPDATE users SET online_text = 'Available', online_status = 1 WHERE id = 2001;
UPDATE users SET online_text = 'At the market' WHERE id = 6006;
UPDATE users SET online_text = 'Open today' WHERE id = 6010;

-- The last wave Demo Shop saved before the demo opens: the next saved media is
-- 987, the id the comment-wave test finds in the cache.
INSERT INTO media_saves (id, account, user, name, at) VALUES
  (986, 1001, 2001, 'ZRAudio_g0.wav', '2026-12-14 17:20:00');
