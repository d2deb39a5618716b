-- Companies12.mdb: the company register of the installation, with the print
-- formats and print staging tables. Each table is declared here once, by the
-- part of the system that owns it. DBInfo.mdb starts as a copy of this file.
PRAGMA user_version = 1;

-- The installation's data-folder setting and small hand-overs (one row).
-- Defaultpath "Data" names the Data folder inside the program folder; any
-- other text is the full path of the data folder.
CREATE TABLE Path (
  Defaultpath TEXT COLLATE NOCASE,
  OD1         TEXT,                 -- when the last backup was saved
  OT7         TEXT COLLATE NOCASE,  -- report file for direct printing
  OT11        TEXT COLLATE NOCASE,  -- "Y": print the original copy
  OT12        TEXT COLLATE NOCASE,  -- "Y": print the transporter copy
  OT13        TEXT COLLATE NOCASE   -- "Y": print the duplicate copy
);
INSERT INTO Path (Defaultpath) VALUES ('Data');

-- The company register: one row per company created, numbering the
-- companies. Not the one-row Company table inside each company database.
CREATE TABLE Company (
  CompanyID   REAL,
  CompanyName TEXT COLLATE NOCASE,
  DealsIn     TEXT COLLATE NOCASE,
  address     TEXT COLLATE NOCASE,
  Address2    TEXT COLLATE NOCASE,
  city        TEXT COLLATE NOCASE,
  phone       TEXT COLLATE NOCASE,
  mobile      TEXT COLLATE NOCASE,
  email       TEXT COLLATE NOCASE,
  Website     TEXT COLLATE NOCASE,
  TINNo       TEXT COLLATE NOCASE,
  CSTNo       TEXT COLLATE NOCASE,
  ITPAN       TEXT COLLATE NOCASE,
  path        TEXT,                 -- the company folder, full path
  StartDate   TEXT,                 -- first financial year
  EndDate     TEXT
);

-- The newest update of the program (DBInfo.mdb): filled by whatever delivers
-- the updates; the home panel only reads it.
CREATE TABLE Printing6 (
  FromDate TEXT,                 -- date of the newest update
  t1       TEXT COLLATE NOCASE   -- its version stamp
);

-- The what's-new feed's cache (DBInfo.mdb): one row per release, replaced
-- whole by each successful refresh.
CREATE TABLE dailyupdates (
  releaseid    TEXT COLLATE NOCASE,
  releasedate  TEXT,                 -- yyyy-MM-dd
  software     TEXT COLLATE NOCASE,
  version      TEXT COLLATE NOCASE,
  whatsnew     TEXT COLLATE NOCASE,
  httplink     TEXT COLLATE NOCASE,
  downloadlink TEXT COLLATE NOCASE,
  title        TEXT COLLATE NOCASE
);
