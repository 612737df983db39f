-- Schema fixture of the private test database: only platform tables and
-- columns that the client's code names. Table names are lower case on disk
-- (the server runs with lower_case_table_names=1).

-- Station messages: written by the service object, read by the query tests.
CREATE TABLE ServerDetailMessagesSec (
  StationMessage TEXT,
  DateTime VARCHAR(40),
  IDDate INT,
  IDDateTime BIGINT,
  TypeMessage VARCHAR(64),
  GroupMessage VARCHAR(64),
  Source VARCHAR(255)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE ServerDetailMessages (
  StationMessage TEXT,
  DateTime VARCHAR(40),
  IDDate INT,
  IDDateTime BIGINT,
  TypeMessage VARCHAR(64),
  GroupMessage VARCHAR(64)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
