-- What the feed words of each activity, as the old feed rows showed it: the
-- user it is about, the users it names, its wording and the page's follow.
UPDATE activities SET grp = 0, item_user = 2001, users = '', sub_type = 0, subscribed = 1, link = '', link_title = '' WHERE id = 7001;
UPDATE activities SET grp = 0, item_user = 6006, users = '', sub_type = 0, subscribed = 1, link = '', link_title = '' WHERE id = 8001;
UPDATE activities SET grp = 0, item_user = 2001, users = '', sub_type = 1, subscribed = 1, link = '', link_title = '' WHERE id = 8002;
UPDATE activities SET grp = 0, item_user = 2001, users = '', sub_type = 2, subscribed = 0, link = '', link_title = '' WHERE id = 8003;
UPDATE activities SET grp = 0, item_user = 2001, users = '2001,6006', sub_type = 3, subscribed = 1, link = '', link_title = '' WHERE id = 8004;
UPDATE activities SET grp = 0, item_user = 2001, users = '2001', sub_type = 4, subscribed = 1, link = '', link_title = '' WHERE id = 8005;
UPDATE activities SET grp = 0, item_user = 2001, users = '', sub_type = 5, subscribed = 1, link = '', link_title = '' WHERE id = 8006;
UPDATE activities SET grp = 0, item_user = 2001, users = '2001,6006', sub_type = 8, subscribed = 1, link = '', link_title = '' WHERE id = 8007;
UPDATE activities SET grp = 0, item_user = 2001, users = '', sub_type = 0, subscribed = 0, link = '', link_title = '' WHERE id = 8008;
UPDATE activities SET grp = 0, item_user = 6006, users = '', sub_type = 0, subscribed = 1, link = '', link_title = '' WHERE id = 8009;
UPDATE activities SET grp = 0, item_user = 2001, users = '', sub_type = 0, subscribed = 1, link = '', link_title = '' WHERE id = 8010;
UPDATE activities SET grp = 0, item_user = 2001, users = '', sub_type = 0, subscribed = 1, link = '', link_title = '' WHERE id = 8011;
UPDATE activities SET grp = 0, item_user = 2001, users = '', sub_type = 0, subscribed = 1, link = '', link_title = '' WHERE id = 8012;
UPDATE activities SET grp = 0, item_user = 6006, users = '', sub_type = 0, subscribed = 1, link = 'https://tea.example.com/kribi', link_title = 'Kribi tea gardens' WHERE id = 8013;
UPDATE activities SET grp = 0, item_user = 2101, users = '', sub_type = 0, subscribed = 1, link = '', link_title = '' WHERE id = 8014;
UPDATE activities SET grp = 81, item_user = 2001, users = '', sub_type = 0, subscribed = 1, link = '', link_title = '' WHERE id = 8301;
UPDATE activities SET grp = 81, item_user = 2001, users = '', sub_type = 0, subscribed = 1, link = '', link_title = '' WHERE id = 8302;
UPDATE activities SET grp = 82, item_user = 2001, users = '', sub_type = 0, subscribed = 1, link = '', link_title = '' WHERE id = 8303;
UPDATE activities SET grp = 84, item_user = 2101, users = '', sub_type = 0, subscribed = 1, link = '', link_title = '' WHERE id = 8304;
UPDATE activities SET grp = 85, item_user = 2102, users = '', sub_type = 0, subscribed = 1, link = '', link_title = '' WHERE id = 8305;
UPDATE activities SET grp = 86, item_user = 2103, users = '', sub_type = 0, subscribed = 1, link = '', link_title = '' WHERE id = 8306;

-- The groups' posts (8301 to 8306) and the welcome post of every other group,
-- written the day before the feed's last day by the group's first member.
INSERT INTO activities (id, account, user, verb, type, target_account, text, at, grp, item_user, subscribed) VALUES
  (85087, 1104, 2104, 'posted', 4, 1104, 'Welcome to Rice importers: traders who share rice importers news.', '2026-12-14 10:00:00', 87, 2104, 1),
  (85088, 1105, 2105, 'posted', 4, 1105, 'Welcome to Tea lovers: traders who share tea lovers news.', '2026-12-14 10:00:00', 88, 2105, 1),
  (85089, 1106, 2106, 'posted', 4, 1106, 'Welcome to Cassava growers: traders who share cassava growers news.', '2026-12-14 10:00:00', 89, 2106, 1),
  (85090, 1107, 2107, 'posted', 4, 1107, 'Welcome to Fish smokers: traders who share fish smokers news.', '2026-12-14 10:00:00', 90, 2107, 1),
  (85091, 1108, 2108, 'posted', 4, 1108, 'Welcome to Spice route: traders who share spice route news.', '2026-12-14 10:00:00', 91, 2108, 1),
  (85092, 1109, 2109, 'posted', 4, 1109, 'Welcome to Wholesale buyers 2: traders who share wholesale buyers news.', '2026-12-14 10:00:00', 92, 2109, 1),
  (85093, 1101, 2101, 'posted', 4, 1101, 'Welcome to Saturday market team 2: traders who share saturday market team news.', '2026-12-14 10:00:00', 93, 2101, 1),
  (85094, 1102, 2102, 'posted', 4, 1102, 'Welcome to Palm oil traders 2: traders who share palm oil traders news.', '2026-12-14 10:00:00', 94, 2102, 1),
  (85095, 1103, 2103, 'posted', 4, 1103, 'Welcome to Rice importers 2: traders who share rice importers news.', '2026-12-14 10:00:00', 95, 2103, 1),
  (85096, 1104, 2104, 'posted', 4, 1104, 'Welcome to Tea lovers 2: traders who share tea lovers news.', '2026-12-14 10:00:00', 96, 2104, 1),
  (85097, 1105, 2105, 'posted', 4, 1105, 'Welcome to Cassava growers 2: traders who share cassava growers news.', '2026-12-14 10:00:00', 97, 2105, 1),
  (85098, 1106, 2106, 'posted', 4, 1106, 'Welcome to Fish smokers 2: traders who share fish smokers news.', '2026-12-14 10:00:00', 98, 2106, 1),
  (85099, 1107, 2107, 'posted', 4, 1107, 'Welcome to Spice route 2: traders who share spice route news.', '2026-12-14 10:00:00', 99, 2107, 1),
  (85100, 1108, 2108, 'posted', 4, 1108, 'Welcome to Wholesale buyers 3: traders who share wholesale buyers news.', '2026-12-14 10:00:00', 100, 2108, 1),
  (85101, 1109, 2109, 'posted', 4, 1109, 'Welcome to Saturday market team 3: traders who share saturday market team news.', '2026-12-14 10:00:00', 101, 2109, 1),
  (85102, 1101, 2101, 'posted', 4, 1101, 'Welcome to Palm oil traders 3: traders who share palm oil traders news.', '2026-12-14 10:00:00', 102, 2101, 1),
  (85103, 1102, 2102, 'posted', 4, 1102, 'Welcome to Rice importers 3: traders who share rice importers news.', '2026-12-14 10:00:00', 103, 2102, 1),
  (85104, 1103, 2103, 'posted', 4, 1103, 'Welcome to Tea lovers 3: traders who share tea lovers news.', '2026-12-14 10:00:00', 104, 2103, 1),
  (85105, 1104, 2104, 'posted', 4, 1104, 'Welcome to Cassava growers 3: traders who share cassava growers news.', '2026-12-14 10:00:00', 105, 2104, 1),
  (85106, 1105, 2105, 'posted', 4, 1105, 'Welcome to Fish smokers 3: traders who share fish smokers news.', '2026-12-14 10:00:00', 106, 2105, 1),
  (85107, 1106, 2106, 'posted', 4, 1106, 'Welcome to Spice route 3: traders who share spice route news.', '2026-12-14 10:00:00', 107, 2106, 1),
  (85108, 1107, 2107, 'posted', 4, 1107, 'Welcome to Wholesale buyers 4: traders who share wholesale buyers news.', '2026-12-14 10:00:00', 108, 2107, 1),
  (85109, 1108, 2108, 'posted', 4, 1108, 'Welcome to Saturday market team 4: traders who share saturday market team news.', '2026-12-14 10:00:00', 109, 2108, 1),
  (85110, 1109, 2109, 'posted', 4, 1109, 'Welcome to Palm oil traders 4: traders who share palm oil traders news.', '2026-12-14 10:00:00', 110, 2109, 1),
  (85111, 1101, 2101, 'posted', 4, 1101, 'Welcome to Rice importers 4: traders who share rice importers news.', '2026-12-14 10:00:00', 111, 2101, 1),
  (85112, 1102, 2102, 'posted', 4, 1102, 'Welcome to Tea lovers 4: traders who share tea lovers news.', '2026-12-14 10:00:00', 112, 2102, 1),
  (85113, 1103, 2103, 'posted', 4, 1103, 'Welcome to Cassava growers 4: traders who share cassava growers news.', '2026-12-14 10:00:00', 113, 2103, 1);
