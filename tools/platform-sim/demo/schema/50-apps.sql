-- Applications an account builds, the USSD access points inside them, the
-- billing plans that charge their visitors, and the vote services' data:
-- competitions, matches, odds, tickets and the day-by-day statistics.

CREATE TABLE applications (
  id INTEGER PRIMARY KEY,
  account INTEGER NOT NULL,
  name TEXT NOT NULL,
  description TEXT NOT NULL DEFAULT '',
  disabled INTEGER NOT NULL DEFAULT 0,
  category TEXT NOT NULL DEFAULT '',
  link TEXT NOT NULL DEFAULT '',
  icon TEXT NOT NULL DEFAULT '0',
  published INTEGER NOT NULL DEFAULT 0,
  gallery TEXT NOT NULL DEFAULT '',
  background TEXT NOT NULL DEFAULT '0',
  version TEXT NOT NULL DEFAULT '1.0.0.1',
  version_notes TEXT NOT NULL DEFAULT '',
  expires DATE AHEAD,
  display_type INTEGER NOT NULL DEFAULT 0,
  density INTEGER NOT NULL DEFAULT 0,
  video TEXT NOT NULL DEFAULT '',
  positions INTEGER NOT NULL DEFAULT 0,
  code TEXT NOT NULL DEFAULT '',
  inner_translation INTEGER NOT NULL DEFAULT 0,
  outer_translation INTEGER NOT NULL DEFAULT 0,
  launch_mode INTEGER NOT NULL DEFAULT 0,
  file_type INTEGER NOT NULL DEFAULT 0,
  created DATETIME NOT NULL,
  updated DATETIME NOT NULL
);
CREATE INDEX applications_account ON applications(account);

-- kind: 1 inquiry, 3 vote, 4 cash collect, 5 market.
CREATE TABLE access_points (
  id INTEGER PRIMARY KEY,
  account INTEGER NOT NULL,
  application INTEGER NOT NULL,
  kind INTEGER NOT NULL,
  name TEXT NOT NULL,
  description TEXT NOT NULL DEFAULT '',
  disabled INTEGER NOT NULL DEFAULT 0,
  public INTEGER NOT NULL DEFAULT 1,
  suspended INTEGER NOT NULL DEFAULT 0,
  system INTEGER NOT NULL DEFAULT 0,
  access_code TEXT NOT NULL DEFAULT '',
  stops DATE AHEAD,
  file_type INTEGER NOT NULL DEFAULT 0,
  updated DATETIME NOT NULL
);
CREATE INDEX access_points_application ON access_points(application, kind);

-- The rest of an access point's record, by the slot of the load reply that
-- returns it: the editors' many settings, kept as they were saved.
CREATE TABLE access_point_settings (
  access_point INTEGER NOT NULL REFERENCES access_points(id) ON DELETE CASCADE,
  slot INTEGER NOT NULL,
  value TEXT NOT NULL,
  PRIMARY KEY (access_point, slot)
);

-- The USSD codes an account holds; kind as the access points'.
CREATE TABLE access_codes (
  id INTEGER PRIMARY KEY,
  account INTEGER NOT NULL,
  code TEXT NOT NULL,
  name TEXT NOT NULL DEFAULT '',
  kind INTEGER NOT NULL DEFAULT 1,
  expires DATE AHEAD,
  disabled INTEGER NOT NULL DEFAULT 0,
  country TEXT NOT NULL DEFAULT '237',
  paid INTEGER NOT NULL DEFAULT 1
);

-- A plan charges the visitors of one access point; amounts are text as typed
-- once checked, so "0.5" stays "0.5".
CREATE TABLE billing_plans (
  id INTEGER PRIMARY KEY,
  account INTEGER NOT NULL,
  access_point INTEGER NOT NULL,
  access_point_kind INTEGER NOT NULL DEFAULT 1,
  name TEXT NOT NULL DEFAULT '',
  disabled INTEGER NOT NULL DEFAULT 0,
  status_lock INTEGER NOT NULL DEFAULT 0,
  all_dates INTEGER NOT NULL DEFAULT 1,
  starts DATE,
  stops DATE AHEAD,
  all_days INTEGER NOT NULL DEFAULT 1,
  days TEXT NOT NULL DEFAULT '1111111',  -- Monday first
  credit TEXT NOT NULL DEFAULT '0',
  currency TEXT NOT NULL DEFAULT '',
  expiry INTEGER NOT NULL DEFAULT 0,
  x_value TEXT NOT NULL DEFAULT '0',
  first_access_only INTEGER NOT NULL DEFAULT 0,
  each_access INTEGER NOT NULL DEFAULT 0,
  ext_credit TEXT NOT NULL DEFAULT '0',
  all_times INTEGER NOT NULL DEFAULT 1,
  hour_from TEXT NOT NULL DEFAULT '08:00:00',
  hour_to TEXT NOT NULL DEFAULT '18:00:00',
  channel INTEGER NOT NULL DEFAULT 0,
  deny_multiple INTEGER NOT NULL DEFAULT 0,
  linked INTEGER NOT NULL DEFAULT 0,
  operator TEXT NOT NULL DEFAULT '',
  saved DATETIME NOT NULL
);
CREATE INDEX billing_plans_access_point ON billing_plans(access_point);

-- The external operators a plan can charge through.
CREATE TABLE billing_operators (
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL
);

-- Day-by-day traffic of an access point: the statistics of a period add its days.
CREATE TABLE access_point_days (
  access_point INTEGER NOT NULL,
  day DATE NOT NULL,
  votes INTEGER NOT NULL DEFAULT 0,
  visits INTEGER NOT NULL DEFAULT 0,
  visitors INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX access_point_days_day ON access_point_days(access_point, day);

-- Day-by-day charges of an access point's visitors.
CREATE TABLE billing_days (
  access_point INTEGER NOT NULL,
  day DATE NOT NULL,
  credit REAL NOT NULL DEFAULT 0,
  billings INTEGER NOT NULL DEFAULT 0,
  gsm_credit REAL NOT NULL DEFAULT 0,
  free_accesses INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX billing_days_day ON billing_days(access_point, day);

-- The items a vote service offers and the votes each got, by day.
CREATE TABLE vote_items (
  id INTEGER PRIMARY KEY,
  access_point INTEGER NOT NULL,
  name TEXT NOT NULL,
  alias TEXT NOT NULL DEFAULT '',
  rate REAL NOT NULL DEFAULT 0
);
CREATE TABLE vote_item_days (
  item INTEGER NOT NULL REFERENCES vote_items(id),
  day DATE NOT NULL,
  votes INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX vote_item_days_day ON vote_item_days(item, day);

-- Betting on a vote service: the competitions and odds types the platform
-- knows, the ones each vote offers, the matches with their odds and events.
CREATE TABLE competitions (
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL,
  game_type INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE vote_competitions (
  access_point INTEGER NOT NULL,
  competition INTEGER NOT NULL,
  PRIMARY KEY (access_point, competition)
);
CREATE TABLE odds_types (
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL,
  game_type INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE vote_odds_types (
  access_point INTEGER NOT NULL,
  odds_type INTEGER NOT NULL,
  PRIMARY KEY (access_point, odds_type)
);

-- A match's state follows its kick-off: scheduled before it, live for the
-- two hours after, finished then. kicks_off_live marks a match that kicks off
-- the hour before the hour asked (at midnight in a day's first hour), so that
-- the demo always shows one live today. Its scores are told as its state
-- allows: the half-time one from 45 minutes after the kick-off, the full-time
-- one once it is finished.
CREATE TABLE matches (
  id INTEGER PRIMARY KEY,  -- the item of the vote's list
  match INTEGER NOT NULL,  -- the key of the match's odds and events
  competition INTEGER NOT NULL,
  access_point INTEGER NOT NULL,
  team1 TEXT NOT NULL,
  team2 TEXT NOT NULL,
  full_time TEXT NOT NULL DEFAULT '',
  half_time TEXT NOT NULL DEFAULT '',
  custom_id TEXT NOT NULL DEFAULT '',
  kickoff DATETIME AHEAD NOT NULL,
  kicks_off_live INTEGER NOT NULL DEFAULT 0,
  disabled INTEGER NOT NULL DEFAULT 0,
  auto_update INTEGER NOT NULL DEFAULT 0,
  extra_time TEXT NOT NULL DEFAULT '0',
  penalties TEXT NOT NULL DEFAULT '0',
  file_group TEXT NOT NULL DEFAULT ''
);
CREATE INDEX matches_competition ON matches(competition, kickoff);

CREATE TABLE match_odds (
  id INTEGER PRIMARY KEY,
  match INTEGER NOT NULL,
  odds_type TEXT NOT NULL,
  names TEXT NOT NULL,
  odds TEXT NOT NULL,
  disabled INTEGER NOT NULL DEFAULT 0,
  auto_update INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX match_odds_match ON match_odds(match);

-- Bet tickets placed on a vote, and the bets each holds (a bet names a
-- match; the match tells its competition, scores and kick-off).
CREATE TABLE vote_tickets (
  id INTEGER PRIMARY KEY,
  access_point INTEGER NOT NULL,
  code TEXT NOT NULL,
  name TEXT NOT NULL DEFAULT '',
  phone TEXT NOT NULL DEFAULT '',
  gateway INTEGER NOT NULL DEFAULT 0,  -- 0 USSD, 1 terminal
  bet TEXT NOT NULL DEFAULT '0',
  odds TEXT NOT NULL DEFAULT '',
  max_odds TEXT NOT NULL DEFAULT '',
  gain TEXT NOT NULL DEFAULT '0',
  max_gain TEXT NOT NULL DEFAULT '0',
  currency TEXT NOT NULL DEFAULT 'XAF',
  disabled INTEGER NOT NULL DEFAULT 0,
  win INTEGER NOT NULL DEFAULT 0,
  lost INTEGER NOT NULL DEFAULT 0,
  refund INTEGER NOT NULL DEFAULT 0,
  settled INTEGER NOT NULL DEFAULT 0,
  archived INTEGER NOT NULL DEFAULT 0,
  completed INTEGER NOT NULL DEFAULT 0,
  settle_balance TEXT NOT NULL DEFAULT '0',
  placed DATETIME NOT NULL,
  settled_at DATETIME
);
CREATE INDEX vote_tickets_vote ON vote_tickets(access_point, placed);

CREATE TABLE ticket_bets (
  id INTEGER PRIMARY KEY,
  ticket INTEGER NOT NULL REFERENCES vote_tickets(id),
  code TEXT NOT NULL,
  match INTEGER NOT NULL,
  team TEXT NOT NULL,
  odds TEXT NOT NULL,
  odds_type TEXT NOT NULL,
  voted DATETIME NOT NULL,
  disabled INTEGER NOT NULL DEFAULT 0,
  win INTEGER NOT NULL DEFAULT 0,
  lost INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX ticket_bets_ticket ON ticket_bets(ticket);

-- The customer files (CRM) an account keeps for its inquiries.
CREATE TABLE crm_files (
  id INTEGER PRIMARY KEY,
  account INTEGER NOT NULL,
  name TEXT NOT NULL
);

-- What happened in a match, minute by minute; side 1 home, 2 away.
CREATE TABLE match_events (
  id INTEGER PRIMARY KEY,
  match INTEGER NOT NULL,
  event TEXT NOT NULL,
  side INTEGER NOT NULL,
  category TEXT NOT NULL DEFAULT '',
  minute INTEGER NOT NULL,
  extra_minute INTEGER NOT NULL DEFAULT 0,
  player TEXT NOT NULL DEFAULT '',
  assist TEXT NOT NULL DEFAULT ''
);
CREATE INDEX match_events_match ON match_events(match, minute);
