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
