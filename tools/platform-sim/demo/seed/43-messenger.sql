-- Demo's user has one chat waiting (two messages from Fatou) and one read.
INSERT INTO chat_messages (id, from_user, to_user, subject, at, seen) VALUES
  (1, 2104, 2001, 'Rice importers', '2026-12-15 08:40:00', 0),
  (2, 2104, 2001, 'Rice importers', '2026-12-15 08:42:00', 0),
  (3, 2105, 2001, 'Saturday stall', '2026-12-14 17:05:00', 1);
