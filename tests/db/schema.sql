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
  GroupMessage VARCHAR(64),
  Source VARCHAR(255)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Service object, row inserters and runtime layer: ledger, balances, parameters,
-- translations, blacklists and destroyed sessions.
CREATE TABLE zraccounttransactions (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  LineID VARCHAR(64),
  AccountID BIGINT,
  TransferAccountIDFrom BIGINT,
  TransferAccountIDTo BIGINT,
  EntryAmount DOUBLE DEFAULT 0,
  ExitAmount DOUBLE DEFAULT 0,
  ToFee DOUBLE DEFAULT 0,
  FromFee DOUBLE DEFAULT 0,
  Currency VARCHAR(8),
  TransactionType INT,
  OperatorID BIGINT DEFAULT 0,
  DateTime VARCHAR(40),
  IDDate INT,
  IDDateTime BIGINT,
  LineIntegrity VARCHAR(255),
  -- A posted row is found again by its provisional hash to be sealed.
  KEY line_integrity (LineIntegrity, AccountID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE zraccountbalances (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  AccountID BIGINT,
  Currency VARCHAR(8),
  TransactionType INT,
  Amount DOUBLE DEFAULT 0,
  Disabled VARCHAR(1) DEFAULT '0',
  DateTime VARCHAR(40),
  LastUpdateTime VARCHAR(40),
  IDDate INT,
  IDDateTime BIGINT,
  TransactionsCount INT DEFAULT 0,
  LineIntegrity VARCHAR(255),
  LineIntegrityAlgorithm VARCHAR(8),
  UNIQUE KEY balance_key (AccountID, Currency, TransactionType)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE zrparameters (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  ParamName VARCHAR(128),
  ValueInteger BIGINT DEFAULT 0,
  ValueString TEXT,
  ValueString1 TEXT,
  ValueString2 TEXT,
  OperatorID BIGINT DEFAULT 0,
  DateTime VARCHAR(40),
  IDDate INT,
  IDDateTime BIGINT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE zrlanguagetranslation (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  NativeWord VARCHAR(255),
  Translation VARCHAR(255),
  LangCode VARCHAR(16)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE zrlanguagetranslation_updates (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE serveripsblacklist (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  Host VARCHAR(255),
  Disabled VARCHAR(1) DEFAULT '0'
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE smsnumbersblacklist (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  PhoneNumber VARCHAR(64),
  Disabled VARCHAR(1) DEFAULT '0'
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE zrterminaluserssessions_destroyed (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  Session VARCHAR(128),
  ServerInstanceID VARCHAR(64),
  Status VARCHAR(1) DEFAULT '0',
  DateTimeDestroyed VARCHAR(40),
  IDDateTimeDestroyed BIGINT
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
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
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

-- Activities, their shares with applications, users, applications and push notices.
CREATE TABLE IF NOT EXISTS zractivities (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  AccountID BIGINT,
  UserID BIGINT,
  ItemText TEXT,
  Visibility INT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS zrussdaccesspointsappsusersmedias (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  Disabled VARCHAR(1) DEFAULT '0',
  AccountID BIGINT,
  UserID BIGINT,
  ImageID BIGINT,
  ImageType INT,
  MediaType INT,
  ActivityID BIGINT,
  AppID BIGINT,
  AppAccountID BIGINT,
  AccessPointNEng BIGINT,
  DateTime VARCHAR(40),
  IDDate INT,
  IDDateTime BIGINT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Account holders, whose names terminal screens show.
CREATE TABLE IF NOT EXISTS zraccounts (
  NEng BIGINT PRIMARY KEY,
  HolderName VARCHAR(128)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS zraccountsusers (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  AccessAccountID BIGINT,
  RootUser VARCHAR(1) DEFAULT '0'
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS zrussdaccesspointsfolders (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  Disabled VARCHAR(1) DEFAULT '0',
  AccountID BIGINT,
  Name VARCHAR(128)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS zrussdaccesspointsfoldersinstalled (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  Disabled VARCHAR(1) DEFAULT '0',
  UserID BIGINT,
  AppID BIGINT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS zrussdaccesspointsappsnotifications (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  AppID BIGINT,
  AppAccountID BIGINT,
  AccountID BIGINT,
  UserID BIGINT,
  NotificationHeader TEXT,
  NotificationBody TEXT,
  TerminalLink TEXT,
  Status INT,
  Priority INT,
  Disabled VARCHAR(1),
  SystemExecute INT,
  SystemExecuteParam1 TEXT,
  SystemExecuteParam2 TEXT,
  SystemExecuteParam3 TEXT,
  CoverItemData TEXT,
  DateTime VARCHAR(40),
  IDDate INT,
  IDDateTime BIGINT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The languages in use and the rows waiting for a translation (translation host service).
CREATE TABLE IF NOT EXISTS zrlanguagetranslationbrowsers (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  ZR VARCHAR(16),
  Active VARCHAR(1) DEFAULT '0'
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE zrlanguagetranslation ADD COLUMN IF NOT EXISTS DateTime VARCHAR(40),
  ADD COLUMN IF NOT EXISTS IDDate INT, ADD COLUMN IF NOT EXISTS IDDateTime BIGINT;

-- CSV built-ins: uploaded files and the upload and download folders (the tests point the
-- folders at a temporary folder of their own).
CREATE TABLE zrfilestransfer (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  AccountID BIGINT,
  FileName VARCHAR(255),
  DateTime VARCHAR(40),
  IDDate INT,
  IDDateTime BIGINT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

INSERT INTO zrfilestransfer (NEng, AccountID, FileName) VALUES
  (1, 101, 'upload.csv'),
  (2, 202, 'other.csv');

INSERT INTO zrparameters (ParamName, ValueInteger, ValueString, ValueString1) VALUES
  ('CSVUploadRootFolder', 0, '/tmp/zr-csv-fixture', 'uploads'),
  ('CSVDownloadRootFolder', 0, '/tmp/zr-csv-fixture', 'downloads');

-- Script download and bulk synchronisation.
CREATE TABLE zrussdaccesspoints (
  NEng VARCHAR(64) PRIMARY KEY,
  Name VARCHAR(255),
  FolderID VARCHAR(128),
  DenyZRSExecute VARCHAR(4) DEFAULT '0',
  StaticText MEDIUMTEXT,
  Disabled VARCHAR(1) DEFAULT '0'
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE zrsdbupdates (
  NEng VARCHAR(64) PRIMARY KEY,
  BDQuery MEDIUMTEXT,
  DateTime VARCHAR(40),
  IDDate INT,
  IDDateTime BIGINT,
  Disabled VARCHAR(1) DEFAULT '0'
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

ALTER TABLE zrparameters ADD COLUMN ParamCategory VARCHAR(64), ADD COLUMN ParamCode VARCHAR(64);

-- Menu items: group memberships, notifications, pictures, testers, and the columns their
-- look-ups read.
CREATE TABLE IF NOT EXISTS zrgroupsmembers (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  AccountIDRight BIGINT,
  GroupID BIGINT,
  RequestAccepted VARCHAR(1) DEFAULT '0',
  DisabledLeft VARCHAR(1) DEFAULT '0',
  DisabledRight VARCHAR(1) DEFAULT '0'
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS zrnotifications (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  AccountID BIGINT,
  UserID BIGINT,
  AlertType INT,
  Relevance INT,
  Pushed INT,
  DateTime VARCHAR(40),
  IDDate INT,
  IDDateTime BIGINT,
  DateTimeBuild VARCHAR(40),
  IDDateBuild INT,
  IDDateTimeBuild BIGINT,
  NotificationText TEXT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS zrimages (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  AccountID BIGINT,
  ImageID BIGINT,
  ImageType VARCHAR(4)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS zrussdaccesspointsfoldersversions_testers (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  AppID BIGINT,
  AccountIDTester BIGINT,
  OwnerDisabled VARCHAR(1) DEFAULT '0',
  TesterDisabled VARCHAR(1) DEFAULT '0',
  Description TEXT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

ALTER TABLE zrussdaccesspoints ADD COLUMN IF NOT EXISTS AccountID BIGINT, ADD COLUMN IF NOT EXISTS ExposedAsAPI VARCHAR(1) DEFAULT '0';
ALTER TABLE zraccountsusers ADD COLUMN IF NOT EXISTS ProfileImageID BIGINT, ADD COLUMN IF NOT EXISTS UserGender VARCHAR(4);
-- Consent built-ins: the account's kind and the installed applications' owner and stamp.
ALTER TABLE zraccounts ADD COLUMN IF NOT EXISTS AccountType VARCHAR(8);
ALTER TABLE zrussdaccesspointsfoldersinstalled ADD COLUMN IF NOT EXISTS AccountID BIGINT,
  ADD COLUMN IF NOT EXISTS AppAccountID BIGINT, ADD COLUMN IF NOT EXISTS `System` VARCHAR(1) DEFAULT '0',
  ADD COLUMN IF NOT EXISTS DateTime VARCHAR(40), ADD COLUMN IF NOT EXISTS IDDate INT,
  ADD COLUMN IF NOT EXISTS IDDateTime BIGINT;

-- Account and payment services: the ledger's full row, credit types, currencies and rates,
-- financial operators and their numbers, users, and the message tables.
ALTER TABLE zraccounttransactions
  ADD COLUMN IF NOT EXISTS AccountName VARCHAR(128), ADD COLUMN IF NOT EXISTS AppID BIGINT DEFAULT 0,
  ADD COLUMN IF NOT EXISTS UserLogin VARCHAR(128), ADD COLUMN IF NOT EXISTS UserLoginID BIGINT DEFAULT 0,
  ADD COLUMN IF NOT EXISTS TransferAccountFromName VARCHAR(128), ADD COLUMN IF NOT EXISTS TransferAccountToName VARCHAR(128),
  ADD COLUMN IF NOT EXISTS SettledAmount DOUBLE DEFAULT 0, ADD COLUMN IF NOT EXISTS CashInOut INT DEFAULT 0,
  ADD COLUMN IF NOT EXISTS TransferID INT DEFAULT 0, ADD COLUMN IF NOT EXISTS TransactionID VARCHAR(128),
  ADD COLUMN IF NOT EXISTS RechargeID BIGINT DEFAULT 0, ADD COLUMN IF NOT EXISTS WithDrawID BIGINT DEFAULT 0,
  ADD COLUMN IF NOT EXISTS SponsorID BIGINT DEFAULT 0, ADD COLUMN IF NOT EXISTS TransferRecipient VARCHAR(128),
  ADD COLUMN IF NOT EXISTS SocialGroupID BIGINT DEFAULT 0, ADD COLUMN IF NOT EXISTS Category INT DEFAULT 0,
  ADD COLUMN IF NOT EXISTS PaymentRequestID BIGINT DEFAULT 0, ADD COLUMN IF NOT EXISTS OperatorName VARCHAR(128),
  ADD COLUMN IF NOT EXISTS Informations TEXT, ADD COLUMN IF NOT EXISTS ItemDesignation VARCHAR(255),
  ADD COLUMN IF NOT EXISTS ItemDescription TEXT, ADD COLUMN IF NOT EXISTS QrID BIGINT DEFAULT 0,
  ADD COLUMN IF NOT EXISTS TransactionDate VARCHAR(40), ADD COLUMN IF NOT EXISTS TransactionIDDate INT DEFAULT 0,
  ADD COLUMN IF NOT EXISTS TransactionTime VARCHAR(40), ADD COLUMN IF NOT EXISTS TransactionIDTime INT DEFAULT 0;

CREATE TABLE zraccountbalancestype (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  TransactionType INT,
  TypeName VARCHAR(64),
  Disabled VARCHAR(1) DEFAULT '0'
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
INSERT INTO zraccountbalancestype (TransactionType, TypeName) VALUES
  (0, 'Principal'), (1, 'sms'), (2, 'calls'), (3, 'Inquiries'), (4, 'Votes'), (5, 'Card');

CREATE TABLE ZRCurrencies (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  AlphabeticCode VARCHAR(8),
  Currency VARCHAR(64)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
INSERT INTO ZRCurrencies (AlphabeticCode, Currency) VALUES
  ('EUR', 'Euro'), ('XAF', 'CFA franc BEAC'), ('USD', 'US dollar');

CREATE TABLE ZRCurrenciesRates (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  BaseCurrencyCode VARCHAR(8),
  EquivCurrencyCode VARCHAR(8),
  Rate DOUBLE
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE zrfinancialoperators (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  AccountID BIGINT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE zrfinancialoperatorstransactionsids (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  OperatorID BIGINT,
  LastTransactionID BIGINT DEFAULT 0,
  LastTransactionText VARCHAR(255),
  UNIQUE KEY operator_key (OperatorID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

ALTER TABLE zraccountsusers
  ADD COLUMN IF NOT EXISTS AccountHolderName VARCHAR(128), ADD COLUMN IF NOT EXISTS LanguageID VARCHAR(8),
  ADD COLUMN IF NOT EXISTS LastChargedIDDate INT DEFAULT 0, ADD COLUMN IF NOT EXISTS LastChargedAmount DOUBLE DEFAULT 0,
  ADD COLUMN IF NOT EXISTS LastChargedIDDateCheck INT DEFAULT 0, ADD COLUMN IF NOT EXISTS UserGender VARCHAR(8),
  ADD COLUMN IF NOT EXISTS ProfileImageID BIGINT DEFAULT 0, ADD COLUMN IF NOT EXISTS UssdAutoGenerated VARCHAR(1) DEFAULT '0',
  ADD COLUMN IF NOT EXISTS SMSAlertNumber VARCHAR(32), ADD COLUMN IF NOT EXISTS CountryPhoneCode VARCHAR(8),
  ADD COLUMN IF NOT EXISTS UserLogin VARCHAR(128), ADD COLUMN IF NOT EXISTS UserPassWord VARCHAR(255);

CREATE TABLE ZRSMS (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  AccountID BIGINT,
  Recipient TEXT,
  UserLogin TEXT,
  SMSBody MEDIUMTEXT,
  Sender VARCHAR(64),
  ImageID VARCHAR(64),
  Category INT DEFAULT 0,
  MsgType INT DEFAULT 0,
  SkeepBilling INT DEFAULT 0,
  GateWay INT DEFAULT 0,
  SupportAds INT DEFAULT 0,
  ThirdPartyID BIGINT DEFAULT 0,
  ThirdPartyIDType INT DEFAULT 0,
  MsgLength VARCHAR(32),
  NBSMS INT DEFAULT 0,
  DateTime VARCHAR(40),
  IDDate INT,
  IDDateTime BIGINT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE zrmessenger (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  UserIDSender BIGINT,
  UserLoginSender VARCHAR(128),
  UserIDReceiver BIGINT,
  UserLoginReceiver VARCHAR(128),
  MsgText TEXT,
  ConferenceReference VARCHAR(128),
  ConferenceMembers TEXT,
  ConferenceMembersSeenID TEXT,
  ImagesIDs TEXT,
  MediaDevice INT,
  MediaID INT,
  MediaIDSub INT,
  MsgType INT,
  GroupID BIGINT,
  MediaType INT,
  ThirdPartyID VARCHAR(64),
  ThirdPartyIDType VARCHAR(64),
  AdsID VARCHAR(64),
  SystemMsg INT,
  ItemSharedLinkID INT,
  Pending INT,
  AutoDestroyIDDateTime BIGINT,
  AutoDestroyDateTime VARCHAR(40),
  DateTime VARCHAR(40),
  IDDate INT,
  IDDateTime BIGINT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE zrusersmessages (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  AccountID BIGINT,
  UserID BIGINT,
  Relavance INT,
  UserMessage TEXT,
  Alerted INT,
  DateTime VARCHAR(40),
  IDDate INT,
  IDDateTime BIGINT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;


-- Users by phone number, user and account details, reference lists and exposed access points.
CREATE TABLE IF NOT EXISTS zrusersfullphonenumbers (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  AccountID BIGINT,
  UserID BIGINT,
  PhoneNumber VARCHAR(32),
  FullPhoneNumber1 VARCHAR(32),
  FullPhoneNumber2 VARCHAR(32),
  FullPhoneNumber3 VARCHAR(32),
  FullPhoneNumber4 VARCHAR(32),
  CountryPhoneCode VARCHAR(8)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

ALTER TABLE zraccounts
  ADD COLUMN IF NOT EXISTS CountryName VARCHAR(64), ADD COLUMN IF NOT EXISTS CountryCode VARCHAR(8),
  ADD COLUMN IF NOT EXISTS Region VARCHAR(64), ADD COLUMN IF NOT EXISTS City VARCHAR(64),
  ADD COLUMN IF NOT EXISTS TimeZone VARCHAR(64), ADD COLUMN IF NOT EXISTS TimeZoneID VARCHAR(16),
  ADD COLUMN IF NOT EXISTS AccountType INT DEFAULT 0,
  ADD COLUMN IF NOT EXISTS DefaultCurrency VARCHAR(8), ADD COLUMN IF NOT EXISTS POBox VARCHAR(32),
  ADD COLUMN IF NOT EXISTS BusinessSector VARCHAR(64), ADD COLUMN IF NOT EXISTS IDDate INT,
  ADD COLUMN IF NOT EXISTS DateTime VARCHAR(40);

ALTER TABLE zraccountsusers
  ADD COLUMN IF NOT EXISTS AccountHolderName VARCHAR(128),
  ADD COLUMN IF NOT EXISTS LanguageID VARCHAR(8), ADD COLUMN IF NOT EXISTS UserGender VARCHAR(8),
  ADD COLUMN IF NOT EXISTS EMail VARCHAR(128), ADD COLUMN IF NOT EXISTS SMSAlertNumber VARCHAR(32),
  ADD COLUMN IF NOT EXISTS ProfileImageID BIGINT, ADD COLUMN IF NOT EXISTS ProfileImageIDAccount BIGINT,
  ADD COLUMN IF NOT EXISTS CountryPhoneCode VARCHAR(8);

CREATE TABLE IF NOT EXISTS ZRCountries (
  CountryName VARCHAR(64),
  CountryCode VARCHAR(8),
  TelephoneCode VARCHAR(8),
  CurrencyCode VARCHAR(8),
  TimeZone VARCHAR(64)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ZRCities (
  CityName VARCHAR(64),
  CountryCode VARCHAR(8)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

ALTER TABLE zrussdaccesspoints
  ADD COLUMN IF NOT EXISTS AccountID BIGINT, ADD COLUMN IF NOT EXISTS ExposedAsAPI VARCHAR(1);

-- User data and authentication: relations, keys, stored PIN and login forms, activity images.
ALTER TABLE zraccountsusers
  ADD COLUMN IF NOT EXISTS AccountHolderName VARCHAR(128), ADD COLUMN IF NOT EXISTS LanguageID VARCHAR(8),
  ADD COLUMN IF NOT EXISTS UserGender VARCHAR(8), ADD COLUMN IF NOT EXISTS EMail VARCHAR(128),
  ADD COLUMN IF NOT EXISTS SMSAlertNumber VARCHAR(32), ADD COLUMN IF NOT EXISTS ProfileImageID BIGINT,
  ADD COLUMN IF NOT EXISTS ProfileImageIDAccount BIGINT,
  ADD COLUMN IF NOT EXISTS UserPassWordFinancial VARCHAR(64), ADD COLUMN IF NOT EXISTS UserPassWord VARCHAR(64);
ALTER TABLE zraccounts ADD COLUMN IF NOT EXISTS AccountType VARCHAR(8);
CREATE TABLE IF NOT EXISTS zraccountsusersstatus (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  AccountID BIGINT,
  ApisKey VARCHAR(64),
  PinKey VARCHAR(64)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS zrmessengercircle (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  UserIDLeft BIGINT, UserIDRight BIGINT,
  RequestAccepted VARCHAR(1) DEFAULT '0', DisabledLeft VARCHAR(1) DEFAULT '0', DisabledRight VARCHAR(1) DEFAULT '0'
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE zractivities
  ADD COLUMN IF NOT EXISTS ImagesIDs TEXT, ADD COLUMN IF NOT EXISTS ItemType INT,
  ADD COLUMN IF NOT EXISTS MediaType INT, ADD COLUMN IF NOT EXISTS ItemAccountID BIGINT,
  ADD COLUMN IF NOT EXISTS ItemUserID BIGINT;
-- CRM files and their lines, and a plain table the statement built-ins write.
CREATE TABLE IF NOT EXISTS zrcrmheaders (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  AccountID BIGINT,
  Name VARCHAR(128)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS zrcrm (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  AccountID BIGINT,
  HeaderID BIGINT,
  CustomerCode VARCHAR(64),
  LinePassword VARCHAR(64),
  Name VARCHAR(255),
  Phone_Number VARCHAR(32),
  DateTime VARCHAR(40),
  LastUpdateDateTime VARCHAR(40),
  IDDate INT,
  IDDateTime BIGINT,
  LastUpdateIDDateTime BIGINT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS zrtest_items (
  id BIGINT PRIMARY KEY,
  v VARCHAR(255),
  DateTime VARCHAR(40),
  IDDate INT,
  IDDateTime BIGINT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Outside payment gateways: payment requests, wallet memberships and their shared identifiers,
-- status-check credentials, transfer tokens and the API switch's log.
CREATE TABLE IF NOT EXISTS zrpaymentsrequests (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  AccountID BIGINT, ReceiverAccountID BIGINT, PayerAccountID BIGINT, ReceiverUserID BIGINT,
  OperatorName VARCHAR(64), OperatorID BIGINT, AppID BIGINT, PayerOperatorIdentifier VARCHAR(64),
  ReceiverOperatorIdentifier VARCHAR(64), ReceiverOperatorIdentifier1 VARCHAR(64),
  RequestType INT, RequestTypeID BIGINT, RequestTypeReference VARCHAR(64),
  Amount VARCHAR(32), OperatorFee VARCHAR(32), AmountRequest VARCHAR(32), Currency VARCHAR(8),
  ResultMessage TEXT, Information TEXT, APIReturnLinkSuccess TEXT, APIReturnLinkFailed TEXT,
  Status INT DEFAULT 9, StatusCounter INT DEFAULT 0, For3rdParty INT, CreditType INT,
  ExtTransactionID VARCHAR(255), ExtTransactionID1 VARCHAR(255), OperatorsmemberID VARCHAR(32),
  ItemDesignation TEXT, ItemDescription TEXT,
  DateTime VARCHAR(40), IDDate INT, IDDateTime BIGINT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS zrfinancialoperatorsmembers (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  AccountID BIGINT, OperatorID VARCHAR(16),
  IdentifierID VARCHAR(255), IdentifierID2 VARCHAR(255), IdentifierID3 VARCHAR(255),
  IdentifierID4 VARCHAR(255), IdentifierID5 VARCHAR(255), ExtIdenfiersID BIGINT DEFAULT 0,
  Disabled INT DEFAULT 0, Header TEXT, Description TEXT,
  DefaultBillCommissionFixed VARCHAR(32), DefaultBillCommissionPercentage VARCHAR(32),
  DefaultSaleCommissionFixed VARCHAR(32), DefaultSaleCommissionPercentage VARCHAR(32)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS zrfinancialoperatorsmembers_globals_identifiers (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  Disabled INT DEFAULT 0,
  IdentifierID VARCHAR(255), IdentifierID2 VARCHAR(255), IdentifierID3 VARCHAR(255),
  IdentifierID4 VARCHAR(255)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS zrparameters_mtnova (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  SPID VARCHAR(64), CheckStatusPwd VARCHAR(255)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS zraccounttransactions_tokens (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  PaymentRequestID BIGINT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS zrapisswithlogs (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  ApiRequest TEXT, ApiResponse TEXT, DateTimeResponse VARCHAR(40), DateTime VARCHAR(40),
  IDDate INT, IDDateTime BIGINT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE ZRCurrencies ADD COLUMN IF NOT EXISTS NumericCode VARCHAR(8);
UPDATE ZRCurrencies SET NumericCode='950' WHERE AlphabeticCode='XAF';
ALTER TABLE zraccountsusers ADD COLUMN IF NOT EXISTS EMail VARCHAR(128);

-- Transfers: the accounts' money hook settings, the users' status rows and the gateway columns
-- of the financial operators.
CREATE TABLE IF NOT EXISTS zrsmssettings (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  AccountID BIGINT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE zrsmssettings
  ADD COLUMN IF NOT EXISTS OnBeforeCreditInOut VARCHAR(1) DEFAULT '0', ADD COLUMN IF NOT EXISTS OnBeforeCreditInOutCode TEXT,
  ADD COLUMN IF NOT EXISTS OnCreditInOut VARCHAR(1) DEFAULT '0', ADD COLUMN IF NOT EXISTS OnCreditInOutCode TEXT,
  ADD COLUMN IF NOT EXISTS OnCreditOutPinFail VARCHAR(1) DEFAULT '0', ADD COLUMN IF NOT EXISTS OnCreditOutPinFailCode TEXT;
ALTER TABLE zraccountsusersstatus ADD COLUMN IF NOT EXISTS UserID BIGINT;
ALTER TABLE zrfinancialoperators
  ADD COLUMN IF NOT EXISTS ZRType VARCHAR(1) DEFAULT '0', ADD COLUMN IF NOT EXISTS CanRecharge VARCHAR(1) DEFAULT '0',
  ADD COLUMN IF NOT EXISTS Disabled VARCHAR(1) DEFAULT '0', ADD COLUMN IF NOT EXISTS Suspended VARCHAR(1) DEFAULT '0',
  ADD COLUMN IF NOT EXISTS SuspensionMessage TEXT;

-- Credit collection: card payment requests, the platform's revenue share and its rates.
CREATE TABLE IF NOT EXISTS zrpaymentsrequests (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  AccountID BIGINT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE zrpaymentsrequests
  ADD COLUMN IF NOT EXISTS ReceiverAccountID BIGINT, ADD COLUMN IF NOT EXISTS PayerAccountID BIGINT,
  ADD COLUMN IF NOT EXISTS ReceiverUserID BIGINT, ADD COLUMN IF NOT EXISTS OperatorName VARCHAR(64),
  ADD COLUMN IF NOT EXISTS OperatorID BIGINT, ADD COLUMN IF NOT EXISTS PayerOperatorIdentifier VARCHAR(64),
  ADD COLUMN IF NOT EXISTS ReceiverOperatorIdentifier VARCHAR(64), ADD COLUMN IF NOT EXISTS RequestType INT,
  ADD COLUMN IF NOT EXISTS RequestTypeID BIGINT, ADD COLUMN IF NOT EXISTS RequestTypeReference TEXT,
  ADD COLUMN IF NOT EXISTS Amount DOUBLE, ADD COLUMN IF NOT EXISTS Currency VARCHAR(8),
  ADD COLUMN IF NOT EXISTS ResultMessage TEXT, ADD COLUMN IF NOT EXISTS Information TEXT,
  ADD COLUMN IF NOT EXISTS Status INT, ADD COLUMN IF NOT EXISTS For3rdParty INT,
  ADD COLUMN IF NOT EXISTS Informations TEXT, ADD COLUMN IF NOT EXISTS ItemDesignation VARCHAR(255),
  ADD COLUMN IF NOT EXISTS ItemDescription TEXT, ADD COLUMN IF NOT EXISTS DateTime VARCHAR(40),
  ADD COLUMN IF NOT EXISTS IDDate INT, ADD COLUMN IF NOT EXISTS IDDateTime BIGINT;
CREATE TABLE IF NOT EXISTS zrcreditrevenushare (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  ZRShareAccountID BIGINT, PartnerSahreAccountID BIGINT, PartnerAppID BIGINT, CustomerAcountID BIGINT,
  TotalCollected DOUBLE, CreditType INT, Currency VARCHAR(8), ZRSharePercentage DOUBLE, ZRShare DOUBLE,
  PartnerCountryCode VARCHAR(8), CustomerCountryCode VARCHAR(8),
  DateTime VARCHAR(40), IDDate INT, IDDateTime BIGINT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS zrussdaccesspointsfoldersrevenushare (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  AccountID BIGINT, AppID BIGINT DEFAULT 0, CreditType INT DEFAULT -1, ZRShare DOUBLE DEFAULT 0,
  Disabled VARCHAR(1) DEFAULT '0'
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Phone registration: the accounts' and users' notice and permission flags, the countries'
-- languages and number lengths, and page subscriptions. New accounts take their number from the
-- table, as on the platform.
ALTER TABLE zraccounts MODIFY NEng BIGINT AUTO_INCREMENT;
ALTER TABLE zraccounts
  ADD COLUMN IF NOT EXISTS Telephone1 VARCHAR(32), ADD COLUMN IF NOT EXISTS CountryPhoneCode VARCHAR(8),
  ADD COLUMN IF NOT EXISTS TimeZoneID VARCHAR(16), ADD COLUMN IF NOT EXISTS IDDateTime BIGINT,
  ADD COLUMN IF NOT EXISTS SMSSales VARCHAR(1) DEFAULT '0', ADD COLUMN IF NOT EXISTS SMSTransfers VARCHAR(1)
  DEFAULT '0', ADD COLUMN IF NOT EXISTS SMSPayBill VARCHAR(1) DEFAULT '0', ADD COLUMN IF NOT EXISTS SMSPurchases
  VARCHAR(1) DEFAULT '0', ADD COLUMN IF NOT EXISTS SMSWithDraw VARCHAR(1) DEFAULT '0', ADD COLUMN IF NOT EXISTS
  SMSLogin VARCHAR(1) DEFAULT '0', ADD COLUMN IF NOT EXISTS SMSPaidBill VARCHAR(1) DEFAULT '0', ADD COLUMN IF
  NOT EXISTS SMSRecharge VARCHAR(1) DEFAULT '0', ADD COLUMN IF NOT EXISTS SMSExchange VARCHAR(1) DEFAULT '0',
  ADD COLUMN IF NOT EXISTS SMSStocks VARCHAR(1) DEFAULT '0', ADD COLUMN IF NOT EXISTS SMSSocial VARCHAR(1)
  DEFAULT '0', ADD COLUMN IF NOT EXISTS SMSSystem VARCHAR(1) DEFAULT '0', ADD COLUMN IF NOT EXISTS CanBuy
  VARCHAR(1) DEFAULT '0', ADD COLUMN IF NOT EXISTS CanCreateProduct VARCHAR(1) DEFAULT '0', ADD COLUMN IF NOT
  EXISTS CanPayBill VARCHAR(1) DEFAULT '0', ADD COLUMN IF NOT EXISTS CanPublishProduct VARCHAR(1) DEFAULT '0',
  ADD COLUMN IF NOT EXISTS CanPublishBill VARCHAR(1) DEFAULT '0', ADD COLUMN IF NOT EXISTS CanRecharge
  VARCHAR(1) DEFAULT '0', ADD COLUMN IF NOT EXISTS CanTransfer VARCHAR(1) DEFAULT '0', ADD COLUMN IF NOT EXISTS
  CanWithDraw VARCHAR(1) DEFAULT '0', ADD COLUMN IF NOT EXISTS CanCertifyAccount VARCHAR(1) DEFAULT '0', ADD
  COLUMN IF NOT EXISTS CanCertifyUser VARCHAR(1) DEFAULT '0', ADD COLUMN IF NOT EXISTS CanExchange VARCHAR(1)
  DEFAULT '0', ADD COLUMN IF NOT EXISTS CanPayDirect VARCHAR(1) DEFAULT '0', ADD COLUMN IF NOT EXISTS CanSocial
  VARCHAR(1) DEFAULT '0', ADD COLUMN IF NOT EXISTS SkipBiometricAccessControl VARCHAR(1) DEFAULT '0';
ALTER TABLE zraccountsusers
  ADD COLUMN IF NOT EXISTS AccessExpiration VARCHAR(40), ADD COLUMN IF NOT EXISTS AccessIDExpiration INT,
  ADD COLUMN IF NOT EXISTS DateTime VARCHAR(40), ADD COLUMN IF NOT EXISTS IDDate INT,
  ADD COLUMN IF NOT EXISTS IDDateTime BIGINT,
  ADD COLUMN IF NOT EXISTS SMSSales VARCHAR(1) DEFAULT '0', ADD COLUMN IF NOT EXISTS SMSTransfers VARCHAR(1)
  DEFAULT '0', ADD COLUMN IF NOT EXISTS SMSPayBill VARCHAR(1) DEFAULT '0', ADD COLUMN IF NOT EXISTS SMSPurchases
  VARCHAR(1) DEFAULT '0', ADD COLUMN IF NOT EXISTS SMSWithDraw VARCHAR(1) DEFAULT '0', ADD COLUMN IF NOT EXISTS
  SMSLogin VARCHAR(1) DEFAULT '0', ADD COLUMN IF NOT EXISTS SMSPaidBill VARCHAR(1) DEFAULT '0', ADD COLUMN IF
  NOT EXISTS SMSRecharge VARCHAR(1) DEFAULT '0', ADD COLUMN IF NOT EXISTS SMSExchange VARCHAR(1) DEFAULT '0',
  ADD COLUMN IF NOT EXISTS SMSStocks VARCHAR(1) DEFAULT '0', ADD COLUMN IF NOT EXISTS SMSSocial VARCHAR(1)
  DEFAULT '0', ADD COLUMN IF NOT EXISTS SMSSystem VARCHAR(1) DEFAULT '0', ADD COLUMN IF NOT EXISTS CanBuy
  VARCHAR(1) DEFAULT '0', ADD COLUMN IF NOT EXISTS CanCreateProduct VARCHAR(1) DEFAULT '0', ADD COLUMN IF NOT
  EXISTS CanPayBill VARCHAR(1) DEFAULT '0', ADD COLUMN IF NOT EXISTS CanPublishProduct VARCHAR(1) DEFAULT '0',
  ADD COLUMN IF NOT EXISTS CanPublishBill VARCHAR(1) DEFAULT '0', ADD COLUMN IF NOT EXISTS CanRecharge
  VARCHAR(1) DEFAULT '0', ADD COLUMN IF NOT EXISTS CanTransfer VARCHAR(1) DEFAULT '0', ADD COLUMN IF NOT EXISTS
  CanWithDraw VARCHAR(1) DEFAULT '0', ADD COLUMN IF NOT EXISTS CanCertifyAccount VARCHAR(1) DEFAULT '0', ADD
  COLUMN IF NOT EXISTS CanCertifyUser VARCHAR(1) DEFAULT '0', ADD COLUMN IF NOT EXISTS CanExchange VARCHAR(1)
  DEFAULT '0', ADD COLUMN IF NOT EXISTS CanPayDirect VARCHAR(1) DEFAULT '0', ADD COLUMN IF NOT EXISTS CanSocial
  VARCHAR(1) DEFAULT '0', ADD COLUMN IF NOT EXISTS SkipBiometricAccessControl VARCHAR(1) DEFAULT '0';
ALTER TABLE zrcountries
  ADD COLUMN IF NOT EXISTS LanguageCode VARCHAR(8), ADD COLUMN IF NOT EXISTS PhoneNumberLenght INT,
  ADD COLUMN IF NOT EXISTS ZRID BIGINT DEFAULT 0;
CREATE TABLE IF NOT EXISTS zrbusiness_subscriptions (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  UserID BIGINT, AccountID BIGINT, BusinessAccountID BIGINT,
  DateTime VARCHAR(40), IDDate INT, IDDateTime BIGINT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Registration from a data array: the account and user columns it writes, the cities' row
-- numbers, country fans and business page links.
ALTER TABLE zraccounts
  ADD COLUMN IF NOT EXISTS DateOfBirth VARCHAR(40), ADD COLUMN IF NOT EXISTS IDDateOfBirth INT,
  ADD COLUMN IF NOT EXISTS EmailAddress VARCHAR(255), ADD COLUMN IF NOT EXISTS BusinessSectorID VARCHAR(32);
ALTER TABLE zraccountsusers
  ADD COLUMN IF NOT EXISTS SotfMediaName VARCHAR(64), ADD COLUMN IF NOT EXISTS DateOfBirth VARCHAR(40);
ALTER TABLE zrcities ADD COLUMN IF NOT EXISTS NEng BIGINT DEFAULT 0;
CREATE TABLE IF NOT EXISTS zrfans (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  ProdID BIGINT, ImageID BIGINT, PubID BIGINT, UserID BIGINT, UserLogin VARCHAR(128),
  UserAccountID BIGINT, ItemAccountID BIGINT, ImageType INT, ActivityID BIGINT,
  DateTime VARCHAR(40), IDDate INT, IDDateTime BIGINT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS zraccountslinks (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  AccountID BIGINT, UserID BIGINT, UserPassword VARCHAR(128), SubAccountID BIGINT, SubUserID BIGINT,
  SubPassword VARCHAR(128), SubLogin VARCHAR(128),
  DateTime VARCHAR(40), IDDate INT, IDDateTime BIGINT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- List views: every view's table with its owner and condition columns; groups of two accounts.
-- Script connections: a plain table their statements and inserts write.
CREATE TABLE IF NOT EXISTS zrussdaccesspointsvisitors (NEng BIGINT AUTO_INCREMENT PRIMARY KEY) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE zrussdaccesspointsvisitors ADD COLUMN IF NOT EXISTS AccessPointAccountID BIGINT;
CREATE TABLE IF NOT EXISTS zraccountbillspayments (NEng BIGINT AUTO_INCREMENT PRIMARY KEY) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE zraccountbillspayments ADD COLUMN IF NOT EXISTS BillAccountID BIGINT;
CREATE TABLE IF NOT EXISTS zrbusinesscustomers_targets (NEng BIGINT AUTO_INCREMENT PRIMARY KEY) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE zrbusinesscustomers_targets ADD COLUMN IF NOT EXISTS BusinessAccountID BIGINT;
CREATE TABLE IF NOT EXISTS zrbusinesscustomers (NEng BIGINT AUTO_INCREMENT PRIMARY KEY) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE zrbusinesscustomers ADD COLUMN IF NOT EXISTS BusinessAccountID BIGINT;
CREATE TABLE IF NOT EXISTS zraccountproducts (NEng BIGINT AUTO_INCREMENT PRIMARY KEY) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE zraccountproducts ADD COLUMN IF NOT EXISTS AccountID BIGINT;
CREATE TABLE IF NOT EXISTS zrussdaccesspointsappsusersmediasfans (NEng BIGINT AUTO_INCREMENT PRIMARY KEY) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE zrussdaccesspointsappsusersmediasfans ADD COLUMN IF NOT EXISTS AppAccountID BIGINT, ADD COLUMN IF NOT EXISTS Disabled VARCHAR(1) DEFAULT '0';
CREATE TABLE IF NOT EXISTS zrussdaccesspointsappsusersmediascomments (NEng BIGINT AUTO_INCREMENT PRIMARY KEY) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE zrussdaccesspointsappsusersmediascomments ADD COLUMN IF NOT EXISTS AppAccountID BIGINT, ADD COLUMN IF NOT EXISTS Disabled VARCHAR(1) DEFAULT '0';
CREATE TABLE IF NOT EXISTS zrpaymentsrequests_settlements (NEng BIGINT AUTO_INCREMENT PRIMARY KEY) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE zrpaymentsrequests_settlements ADD COLUMN IF NOT EXISTS AccountID BIGINT;
CREATE TABLE IF NOT EXISTS zrussdaccesspointsfoldersversions (NEng BIGINT AUTO_INCREMENT PRIMARY KEY) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE zrussdaccesspointsfoldersversions ADD COLUMN IF NOT EXISTS AccountID BIGINT;
CREATE TABLE IF NOT EXISTS zrvotescompetitionsmatches (NEng BIGINT AUTO_INCREMENT PRIMARY KEY) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE zrvotescompetitionsmatches ADD COLUMN IF NOT EXISTS AccountID BIGINT;
CREATE TABLE IF NOT EXISTS zrvotescompetionsselected (NEng BIGINT AUTO_INCREMENT PRIMARY KEY) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE zrvotescompetionsselected ADD COLUMN IF NOT EXISTS AccountID BIGINT;
CREATE TABLE IF NOT EXISTS zrvotes (NEng BIGINT AUTO_INCREMENT PRIMARY KEY) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE zrvotes ADD COLUMN IF NOT EXISTS OwnerAccountID BIGINT;
CREATE TABLE IF NOT EXISTS zrgroups (NEng BIGINT AUTO_INCREMENT PRIMARY KEY) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE zrgroups ADD COLUMN IF NOT EXISTS AccountID BIGINT, ADD COLUMN IF NOT EXISTS Name VARCHAR(64);
CREATE TABLE IF NOT EXISTS zrvotescompetitionsmatchesevents (NEng BIGINT AUTO_INCREMENT PRIMARY KEY) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE zrvotescompetitionsmatchesevents ADD COLUMN IF NOT EXISTS AccountID BIGINT;
CREATE TABLE IF NOT EXISTS zrvotescompetitionsmatchesehighlights (NEng BIGINT AUTO_INCREMENT PRIMARY KEY) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE zrvotescompetitionsmatchesehighlights ADD COLUMN IF NOT EXISTS AccountID BIGINT;
CREATE TABLE IF NOT EXISTS zrnews_feed (NEng BIGINT AUTO_INCREMENT PRIMARY KEY) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE zrnews_feed ADD COLUMN IF NOT EXISTS AccountID BIGINT;
CREATE TABLE IF NOT EXISTS zraccounts_stats (NEng BIGINT AUTO_INCREMENT PRIMARY KEY) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE zraccounts_stats ADD COLUMN IF NOT EXISTS AccountID BIGINT;
CREATE TABLE IF NOT EXISTS zrnewusersnotifications (NEng BIGINT AUTO_INCREMENT PRIMARY KEY) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE zrnewusersnotifications ADD COLUMN IF NOT EXISTS AccountID BIGINT;
CREATE TABLE IF NOT EXISTS zrimportedemailscontacts (NEng BIGINT AUTO_INCREMENT PRIMARY KEY) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE zrimportedemailscontacts ADD COLUMN IF NOT EXISTS AccountID BIGINT;
ALTER TABLE zrussdaccesspoints ADD COLUMN IF NOT EXISTS SystemReadOnly VARCHAR(1) DEFAULT '0';
ALTER TABLE zrimages ADD COLUMN IF NOT EXISTS Visibility INT;
INSERT INTO zrgroups (AccountID, Name) VALUES (57, 'Alpha'), (57, 'Beta'), (58, 'Gamma');
CREATE TABLE IF NOT EXISTS items (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  k VARCHAR(64), n VARCHAR(64), m VARCHAR(64), amount DOUBLE
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Airtime: operator rows, top-ups done and failed, the collector parameter's account.
ALTER TABLE zrparameters ADD COLUMN IF NOT EXISTS ValueFloat DOUBLE DEFAULT 0;
CREATE TABLE IF NOT EXISTS zrairtimeoperators (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  CountryPhoneCode VARCHAR(8), CountryIDAPI VARCHAR(32), SystemGateway INT DEFAULT 0,
  OperatorID VARCHAR(32), OperatorIDAPI VARCHAR(32), OperatorName VARCHAR(128), ImageID TEXT,
  Currency VARCHAR(8), CurrencyAPI VARCHAR(8), ZRCommisions DOUBLE DEFAULT 0,
  RetaillerCommissions DOUBLE DEFAULT 0, PhoneNumberLength INT DEFAULT 0, PhoneNumbersInitials TEXT,
  OperatorPartnerBaseCurrency VARCHAR(8), product_list TEXT, retail_price_list TEXT,
  wholesale_price_list TEXT, service_fee_list TEXT, local_info_value_list TEXT,
  local_info_amount_list TEXT, DateTime VARCHAR(40), IDDate INT, IDDateTime BIGINT,
  Disabled INT DEFAULT 0
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS zrairtimetopups (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  ZRAirtimeCollector BIGINT, InitiatorAccountID BIGINT, InitiatorAppID BIGINT, AccountIDPayer BIGINT,
  ZROperatorName VARCHAR(128), LocalAmount DOUBLE, ChargePayerAmount DOUBLE, SystemGateway INT,
  OperatorPartnerBaseCurrency VARCHAR(8), UserIDPayer BIGINT, CountryPhoneCode VARCHAR(8),
  PhoneNumber VARCHAR(32), APITransactionID VARCHAR(128), APIReturn TEXT, ZRCurrency VARCHAR(8),
  ChargePayerCurrency VARCHAR(8), APICurrency VARCHAR(8), ZROperatorID VARCHAR(32),
  APIOperatorID VARCHAR(32), ZRCommisions DOUBLE, RetaillerCommissions DOUBLE,
  DateTime VARCHAR(40), IDDate INT, IDDateTime BIGINT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS zrairtimetopupsFailed LIKE zrairtimetopups;

-- Charging, sponsoring, ticket settlement: the billing detail of a charge, sponsorings with their
-- comment, fan and emotion marks, the activity columns they copy, and game tickets.
CREATE TABLE IF NOT EXISTS zrussdaccesspointsbillingsdetails (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  AccountID BIGINT, UserID BIGINT, AccessPointNEng BIGINT, AppID BIGINT, CRMLineID BIGINT,
  CRMLineAccessCode VARCHAR(64), AmountSettled INT, BillingID INT, BillingLinkID INT,
  OperatorName VARCHAR(32), OperatorID INT, AccessPointType INT, LiveAccessPoint INT,
  DefaultBilling INT, Amount VARCHAR(32), AmountMob INT, CreditType VARCHAR(8), Currency VARCHAR(8),
  BillFistAccessOnly INT, BillAccessOnNewRow INT, OperatorIdentifier VARCHAR(32),
  ServiceName VARCHAR(64), ServiceAccountID BIGINT, ServiceDurationCategory INT,
  ServiceDurationCount INT, ServiceDurationEnd INT, DateTimeExpiry VARCHAR(40),
  LastUpdateDateTime VARCHAR(40), DateTime VARCHAR(40), IDDate INT, IDDateTime BIGINT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS zrsponsoring (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  ItemAccountID BIGINT, ItemID BIGINT, ImageID BIGINT, ItemType INT, ProdPubID BIGINT,
  AlbumID BIGINT, GroupID BIGINT, Pending INT, OperatorID BIGINT, OperatorName VARCHAR(32),
  ActivityID BIGINT, Hidden VARCHAR(4), Visibility INT, Amount VARCHAR(32), Currency VARCHAR(8),
  Comment TEXT, UserID BIGINT, UserLogin VARCHAR(128), UserAccountID BIGINT,
  DateTime VARCHAR(40), IDDate INT, IDDateTime BIGINT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS zrcomments (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  ItemAccountID BIGINT, ImageType INT, ImageID BIGINT, PubID BIGINT, SponsorID BIGINT,
  ProdID BIGINT, GroupID BIGINT, Pending INT, CommentID BIGINT, UsersIDs TEXT, ActivityID BIGINT,
  Visibility INT, Comment VARCHAR(255), UserID BIGINT, UserLogin VARCHAR(128), UserAccountID BIGINT,
  DateTime VARCHAR(40), IDDate INT, IDDateTime BIGINT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE zrfans
  ADD COLUMN IF NOT EXISTS GroupID BIGINT, ADD COLUMN IF NOT EXISTS EmotionID INT,
  ADD COLUMN IF NOT EXISTS CommentID BIGINT, ADD COLUMN IF NOT EXISTS UsersIDs TEXT,
  ADD COLUMN IF NOT EXISTS Visibility INT;
CREATE TABLE IF NOT EXISTS zrmessenger_details_emotions (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  MsgID BIGINT, UserID BIGINT, SenderID BIGINT, GroupID BIGINT, SponsorID BIGINT, EmotionID INT,
  DeviceID VARCHAR(64), DateTime VARCHAR(40), IDDate INT, IDDateTime BIGINT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE zractivities
  ADD COLUMN IF NOT EXISTS ImagesIDs VARCHAR(255), ADD COLUMN IF NOT EXISTS ItemID2 VARCHAR(8),
  ADD COLUMN IF NOT EXISTS ItemType INT, ADD COLUMN IF NOT EXISTS AlbumID BIGINT,
  ADD COLUMN IF NOT EXISTS ItemAccountID BIGINT, ADD COLUMN IF NOT EXISTS ItemProdPubID BIGINT,
  ADD COLUMN IF NOT EXISTS ItemProdID BIGINT, ADD COLUMN IF NOT EXISTS GroupID BIGINT;
CREATE TABLE IF NOT EXISTS zrvotescompetionstickets (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  GameAccountID BIGINT, AccountID BIGINT, UserID BIGINT, Disabled VARCHAR(1) DEFAULT '0',
  Completed VARCHAR(1) DEFAULT '0', YouWin VARCHAR(1) DEFAULT '0', YouRefund VARCHAR(1) DEFAULT '0',
  Settled VARCHAR(1) DEFAULT '0', BetGain VARCHAR(32) DEFAULT '0', BetAmount VARCHAR(32) DEFAULT '0',
  BetCurrency VARCHAR(8), SettledDateTime VARCHAR(40), SettledAmount VARCHAR(32) DEFAULT '0',
  PartialSettleIDDate VARCHAR(16)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Receipt extras of sales and bills, and the SMS options.
CREATE TABLE IF NOT EXISTS zraccountproductssales (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  SellerAccountID BIGINT, Pending VARCHAR(8), ReceiptExtras TEXT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS zraccountproductssales_temp (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  SellerAccountID BIGINT, Pending VARCHAR(8), ReceiptExtras TEXT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS zraccountbills (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  AccountID BIGINT, AmountBalance DECIMAL(18,2), ReceiptExtras TEXT
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS zrsmsoptions (
  NEng BIGINT AUTO_INCREMENT PRIMARY KEY,
  AccountID BIGINT, Disabled VARCHAR(1) DEFAULT '0', AccountOptions VARCHAR(8) DEFAULT '0',
  `Option` VARCHAR(8) DEFAULT '0', AppID BIGINT DEFAULT 0
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Session and application variables: the time stamps their rows carry.
ALTER TABLE zrterminaluserssessions_global_variables
  ADD COLUMN IF NOT EXISTS DateTime VARCHAR(40), ADD COLUMN IF NOT EXISTS IDDate INT,
  ADD COLUMN IF NOT EXISTS IDDateTime BIGINT;
ALTER TABLE zrterminalusersapps_global_variables
  ADD COLUMN IF NOT EXISTS DateTime VARCHAR(40), ADD COLUMN IF NOT EXISTS IDDate INT,
  ADD COLUMN IF NOT EXISTS IDDateTime BIGINT;

-- Registered functions: what the sub-routine calls read of an access point.
ALTER TABLE zrussdaccesspoints
  ADD COLUMN IF NOT EXISTS APShareKey VARCHAR(128), ADD COLUMN IF NOT EXISTS FileType VARCHAR(16),
  ADD COLUMN IF NOT EXISTS StaticTextSize VARCHAR(32), ADD COLUMN IF NOT EXISTS StaticTextLinesCount VARCHAR(32),
  ADD COLUMN IF NOT EXISTS DateTime VARCHAR(40), ADD COLUMN IF NOT EXISTS LastUpdateDateTime VARCHAR(40);
INSERT INTO zrparameters (ParamName, ValueInteger, ValueString, ValueString2) VALUES
  ('AppletsRootFolder', 0, '', '/tmp/zr-applets-fixture');

-- Activity posts and row copies: every column a post writes, and the group's visibility.
ALTER TABLE zrgroups ADD COLUMN IF NOT EXISTS Visibility INT;
ALTER TABLE zractivities
  ADD COLUMN IF NOT EXISTS AppID BIGINT, ADD COLUMN IF NOT EXISTS ItemUssdLink VARCHAR(255),
  ADD COLUMN IF NOT EXISTS GroupID BIGINT, ADD COLUMN IF NOT EXISTS VisibilityGroup INT,
  ADD COLUMN IF NOT EXISTS ItemAccountID BIGINT, ADD COLUMN IF NOT EXISTS ItemUserID BIGINT,
  ADD COLUMN IF NOT EXISTS ItemWebLink VARCHAR(255), ADD COLUMN IF NOT EXISTS ItemWebLinkImage VARCHAR(255),
  ADD COLUMN IF NOT EXISTS ItemWebLinkTitle VARCHAR(255), ADD COLUMN IF NOT EXISTS ItemType INT,
  ADD COLUMN IF NOT EXISTS UserIDPage BIGINT, ADD COLUMN IF NOT EXISTS ItemTypeSub INT,
  ADD COLUMN IF NOT EXISTS UsersIDs TEXT, ADD COLUMN IF NOT EXISTS MediaType INT,
  ADD COLUMN IF NOT EXISTS Pending INT, ADD COLUMN IF NOT EXISTS MediaDevice INT,
  ADD COLUMN IF NOT EXISTS QRCodeID INT, ADD COLUMN IF NOT EXISTS DateTime VARCHAR(40),
  ADD COLUMN IF NOT EXISTS IDDate INT, ADD COLUMN IF NOT EXISTS IDDateTime BIGINT;

-- The list views' owner columns on tables the families above create in full.
CREATE TABLE IF NOT EXISTS zrussdaccesspointsbillingsdetails (NEng BIGINT AUTO_INCREMENT PRIMARY KEY) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE zrussdaccesspointsbillingsdetails ADD COLUMN IF NOT EXISTS ServiceAccountID BIGINT;
CREATE TABLE IF NOT EXISTS zraccountbills (NEng BIGINT AUTO_INCREMENT PRIMARY KEY) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE zraccountbills ADD COLUMN IF NOT EXISTS AccountID BIGINT;
CREATE TABLE IF NOT EXISTS zraccountproductssales (NEng BIGINT AUTO_INCREMENT PRIMARY KEY) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE zraccountproductssales ADD COLUMN IF NOT EXISTS SellerAccountID BIGINT;
CREATE TABLE IF NOT EXISTS zraccountproductssales_temp (NEng BIGINT AUTO_INCREMENT PRIMARY KEY) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE zraccountproductssales_temp ADD COLUMN IF NOT EXISTS SellerAccountID BIGINT;
CREATE TABLE IF NOT EXISTS zrvotescompetionstickets (NEng BIGINT AUTO_INCREMENT PRIMARY KEY) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE zrvotescompetionstickets ADD COLUMN IF NOT EXISTS GameAccountID BIGINT;
CREATE TABLE IF NOT EXISTS zrairtimetopups (NEng BIGINT AUTO_INCREMENT PRIMARY KEY) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE zrairtimetopups ADD COLUMN IF NOT EXISTS InitiatorAccountID BIGINT;
