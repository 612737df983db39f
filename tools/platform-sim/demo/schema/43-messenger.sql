-- Messages between users. The notification centre counts and lists only what
-- waits unseen; the messenger's conversations themselves are not modelled.
CREATE TABLE chat_messages (
  id INTEGER PRIMARY KEY,
  from_user INTEGER NOT NULL REFERENCES users(id),
  to_user INTEGER NOT NULL REFERENCES users(id),
  subject TEXT NOT NULL DEFAULT '',
  at DATETIME NOT NULL,
  seen INTEGER NOT NULL DEFAULT 0 CHECK (seen IN (0, 1))
);
CREATE INDEX chat_messages_to ON chat_messages(to_user, seen);
