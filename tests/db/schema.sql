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

-- Run pipeline, session variables and terminal inputs (interpreter).
CREATE TABLE zrterminaluserssessions (
  Session VARCHAR(128) PRIMARY KEY,
  ParentSession VARCHAR(128),
  NEng BIGINT,
  AccountID BIGINT,
  UserID BIGINT,
  DateTime VARCHAR(40),
  IDDate INT,
  IDDateTime BIGINT,
  msIsdn VARCHAR(32),
  msIsdnCode VARCHAR(16),
  ConnectionID BIGINT,
  UserConnectionSession VARCHAR(255),
  LanguageID VARCHAR(8),
  Status VARCHAR(8)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE zrterminaluserssessions_global_variables (
  Name VARCHAR(128),
  Value TEXT,
  GroupID VARCHAR(64),
  AccountID BIGINT,
  UserID BIGINT,
  SessionID VARCHAR(128),
  ScriptID BIGINT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE zrterminalusersapps_global_variables (
  Name VARCHAR(128),
  Value TEXT,
  GroupID VARCHAR(64),
  AccountID BIGINT,
  UserID BIGINT,
  ConnectionID BIGINT,
  AppID BIGINT,
  ScriptID BIGINT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE zrcompiler_registered_functions (
  Name VARCHAR(128),
  ScriptID BIGINT,
  Disabled VARCHAR(1)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE zrussdflow_inputs_references (
  SessionID VARCHAR(128),
  ReferenceID VARCHAR(128),
  InputReference TEXT,
  Status VARCHAR(8),
  Expired VARCHAR(1) DEFAULT '0',
  GotoUssdCode TEXT,
  AccountID BIGINT,
  UserID BIGINT,
  TimeOut INT,
  AppID BIGINT,
  DateTime VARCHAR(40),
  IDDate INT,
  IDDateTime BIGINT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
