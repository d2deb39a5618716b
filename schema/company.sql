-- Zevaverezu12.mdb: the company database. This script makes the template
-- DB/Zevaverezu12_Backup.mdb from which company creation copies every new
-- company. Each table is declared here once, by the part of the system that
-- owns it; the schema upgrade run at every opening brings older company
-- databases up to the columns and tables below (src/company/schemaupgrade.cpp).
--
-- Types: REAL for numbers and amounts, TEXT COLLATE NOCASE for texts (the
-- original engine compared text without letter case), TEXT for dates, stored
-- as ISO text ("yyyy-MM-dd", with " hh:mm:ss" where a time is kept).
PRAGMA user_version = 1;

-- The company's own row (exactly one): name, address, tax numbers, mail
-- account, country and the status values the company list keeps. Several
-- names do not describe their content: DutyType holds the GSTIN, SubName the
-- state code, EnableSED the state name, ExciseType the pin code.
CREATE TABLE Company (
  CompanyName  TEXT COLLATE NOCASE,
  address      TEXT COLLATE NOCASE,
  Address2     TEXT COLLATE NOCASE,
  city         TEXT COLLATE NOCASE,
  phone        TEXT COLLATE NOCASE,
  mobile       TEXT COLLATE NOCASE,
  email        TEXT COLLATE NOCASE,  -- also the sender account of all mail
  Website      TEXT COLLATE NOCASE,
  TINNo        TEXT COLLATE NOCASE,  -- VAT number
  CSTNo        TEXT COLLATE NOCASE,
  ITPAN        TEXT COLLATE NOCASE,  -- PAN
  DutyType     TEXT COLLATE NOCASE,  -- GSTIN
  SubName      TEXT COLLATE NOCASE,  -- two-digit GST state code
  EnableSED    TEXT COLLATE NOCASE,  -- state name
  ExciseType   TEXT COLLATE NOCASE,  -- pin code
  Stockist     TEXT COLLATE NOCASE,  -- bank details printed on bills
  DealsIn      TEXT COLLATE NOCASE,
  DlNo1        TEXT COLLATE NOCASE,
  DLNo2        TEXT COLLATE NOCASE,
  OT3          TEXT COLLATE NOCASE,  -- sender mail password, protected (enc1:...)
  OM1          TEXT COLLATE NOCASE,  -- folder of the previous year's database
  OT9          TEXT COLLATE NOCASE,  -- e-way-bill portal user name
  OT10         TEXT COLLATE NOCASE,  -- e-way-bill portal password, protected
  OM3          TEXT COLLATE NOCASE,  -- country list entry, "India   {91}"
  Add9         TEXT COLLATE NOCASE,  -- mail method: "Y" Outlook, "N" Gmail
  Add1         TEXT COLLATE NOCASE,  -- country list entry, as OM3
  Add3         REAL,                 -- position in the country list
  Add12        TEXT COLLATE NOCASE,  -- GST return periodicity
  Add14        TEXT COLLATE NOCASE,  -- audit class
  Add15        TEXT COLLATE NOCASE,  -- audit status
  Add16        TEXT COLLATE NOCASE,  -- advocate
  OD2          TEXT,                 -- copy of the financial year's start date
  BEDRate      REAL,                 -- hidden-company number; 0 or empty: listed
  State        TEXT COLLATE NOCASE,
  StateCode    TEXT COLLATE NOCASE,
  GSTNo        TEXT COLLATE NOCASE,
  Pincode      TEXT COLLATE NOCASE,
  Distt        TEXT COLLATE NOCASE,  -- district
  Area         TEXT COLLATE NOCASE,
  ISDCode      TEXT COLLATE NOCASE,
  Country      TEXT COLLATE NOCASE,  -- country name without blanks, "India"
  CountryIndex REAL,                 -- position in the country list
  Trade        TEXT COLLATE NOCASE,
  TradeSpecify TEXT COLLATE NOCASE,
  Retailer     TEXT COLLATE NOCASE,
  Wholesaler   TEXT COLLATE NOCASE,
  Distributor  TEXT COLLATE NOCASE,
  Manufacturer TEXT COLLATE NOCASE
);

-- The financial year (exactly one row) and the data-freeze settings.
CREATE TABLE FinancialYear (
  StartDate TEXT,                 -- first day of the year
  EndDate   TEXT,                 -- last day of the year
  OT1       TEXT COLLATE NOCASE,  -- "Y": entries frozen up to OD1
  OT2       TEXT COLLATE NOCASE,  -- "Y": account opening balances frozen
  OT3       TEXT COLLATE NOCASE,  -- "Y": item opening balances frozen
  OT4       TEXT COLLATE NOCASE,
  OT5       TEXT COLLATE NOCASE,  -- when the freeze was last applied, "dd-MM-yyyy time"
  OD1       TEXT                  -- the freeze date
);

-- The advocates the company list's GST status panel offers, by name.
CREATE TABLE Salesman (
  SalesmanName TEXT COLLATE NOCASE
);

-- The people who log in. Password and Password1 hold salted hashes
-- ("pbkdf2-sha256$..."), never a password in clear.
CREATE TABLE Users (
  UserID       REAL,
  UserName     TEXT COLLATE NOCASE,
  UserFullName TEXT COLLATE NOCASE,
  UserPosition TEXT COLLATE NOCASE,  -- "SUPER USER" or a position name
  Password     TEXT,
  Password1    TEXT
);

-- Rights of a position, one row per position and entry; flags "Y" or "N".
CREATE TABLE UserProfile (
  PositionID REAL,
  Position1  TEXT COLLATE NOCASE,  -- the position's name
  Entry      TEXT COLLATE NOCASE,
  Add1       TEXT COLLATE NOCASE,
  Modify1    TEXT COLLATE NOCASE,
  Delete1    TEXT COLLATE NOCASE,
  Print1     TEXT COLLATE NOCASE,
  View1      TEXT COLLATE NOCASE
);

-- Positions (user profiles): the names users hold and their rights rows use.
CREATE TABLE Position1 (
  PositionID   REAL,
  PositionName TEXT COLLATE NOCASE
);

-- One row per login.
CREATE TABLE Login (
  LoginNo   REAL,
  UserID    REAL,
  Logintime TEXT,  -- date and time of the login
  LogOut    TEXT   -- date and time the session ended
);

-- Account groups. Group 11 holds the cash account.
CREATE TABLE AccountsGroup (
  AccountsGroupID   REAL,
  AccountsGroupName TEXT COLLATE NOCASE,
  PrimaryGroup      TEXT COLLATE NOCASE,  -- "Y" or "N"
  UnderGroupID      REAL,
  UnderGroup        TEXT COLLATE NOCASE,  -- parent's name, "N.A." for none
  DC                TEXT COLLATE NOCASE,  -- "D" or "C"
  Tag               TEXT COLLATE NOCASE
);

-- Accounts. Account 1 is the cash account; creation sets its State and OT23.
CREATE TABLE Account (
  AccountID         REAL,
  AccountName       TEXT COLLATE NOCASE,
  AccountsGroupID   REAL,
  AccountsGroupName TEXT COLLATE NOCASE,
  DC                TEXT COLLATE NOCASE,  -- side of the opening balance: "D" debit
  OPBal             REAL,                 -- opening balance, a positive amount
  City              TEXT COLLATE NOCASE,
  Mobile            TEXT COLLATE NOCASE,
  State             TEXT COLLATE NOCASE,  -- state name
  OT23              TEXT COLLATE NOCASE,  -- two-digit GST state code
  ClosingUnit       REAL,
  ClosingWeight     REAL,
  ClosingValue      REAL,
  CorporateID       TEXT COLLATE NOCASE,
  BankUserID        TEXT COLLATE NOCASE,
  IFSCCode          TEXT COLLATE NOCASE,
  URN               TEXT COLLATE NOCASE,
  BankType          TEXT COLLATE NOCASE,
  Branch            TEXT COLLATE NOCASE,
  UserAlias         TEXT COLLATE NOCASE,
  MyOpBal           REAL,
  MyOpBal1          REAL
);

-- The company's options (exactly one row, only ever updated).
CREATE TABLE Options (
  OM1      TEXT COLLATE NOCASE,  -- SMS gateway request, first part
  OT9      TEXT COLLATE NOCASE,  -- SMS gateway request, before the mobile number
  OT10     TEXT COLLATE NOCASE,  -- SMS gateway request, before the message
  OT15     TEXT COLLATE NOCASE,  -- default date of the date boxes
  OT37     TEXT COLLATE NOCASE,  -- "N": the side panel is shown
  OT40     TEXT COLLATE NOCASE,  -- "Y": the diary opens after login
  OT74     TEXT COLLATE NOCASE,  -- "Y": the home panel's receivable line
  TDSLimit REAL,
  TDSRate  REAL
);

-- The diary (one note per date).
CREATE TABLE Diary (
  Date  TEXT,
  Diary TEXT COLLATE NOCASE,
  OM1   TEXT COLLATE NOCASE,
  OM2   TEXT COLLATE NOCASE,
  OM3   TEXT COLLATE NOCASE,
  OM4   TEXT COLLATE NOCASE,
  OM5   TEXT COLLATE NOCASE,
  T1    TEXT COLLATE NOCASE,
  T2    TEXT COLLATE NOCASE,
  T3    TEXT COLLATE NOCASE,
  T4    TEXT COLLATE NOCASE,
  T5    TEXT COLLATE NOCASE
);

-- Cheque books; kept empty.
CREATE TABLE ChequeBook (
  ChequeBookID REAL,
  BookName     TEXT COLLATE NOCASE,
  AccountID    REAL,
  AccountName  TEXT COLLATE NOCASE,
  FromNumber   REAL,
  ToNumber     REAL,
  BookStatus   REAL
);

-- Cheque status; kept empty.
CREATE TABLE ChequeStatus (
  ChequeStatusID REAL,
  ChequeBookID   REAL,
  BookName       TEXT COLLATE NOCASE,
  AccountID      REAL,
  AccountName    TEXT COLLATE NOCASE,
  ChequeNumber   REAL,
  OT1            TEXT COLLATE NOCASE,
  OT2            TEXT COLLATE NOCASE,
  OT3            TEXT COLLATE NOCASE,
  OT4            TEXT COLLATE NOCASE,
  OT5            TEXT COLLATE NOCASE
);

-- States.
CREATE TABLE State (
  StateID   REAL,
  StateName TEXT COLLATE NOCASE,
  StateType TEXT COLLATE NOCASE,
  StateCode TEXT COLLATE NOCASE,
  OT1       TEXT COLLATE NOCASE,
  OT2       TEXT COLLATE NOCASE,
  OT3       TEXT COLLATE NOCASE,
  OT4       TEXT COLLATE NOCASE,
  OT5       TEXT COLLATE NOCASE,
  ON1       REAL,
  ON2       REAL,
  ON3       REAL,
  ON4       REAL,
  ON5       REAL
);

-- Square-feet measurements of lines.
CREATE TABLE SqFt (
  SqFtID          REAL,
  EntryDate       TEXT,
  VoucherID       REAL,
  TransactionType TEXT COLLATE NOCASE,
  VchNo           REAL,
  AccountID       REAL,
  AccountName     TEXT COLLATE NOCASE,
  PartyID         REAL,
  PartyName       TEXT COLLATE NOCASE,
  ItemID          REAL,
  ItemName        TEXT COLLATE NOCASE,
  Length          REAL,
  Width           REAL,
  Qty             REAL,
  TotalSqFt       REAL,
  Price           REAL,
  MainQty         REAL,
  AltQty          REAL,
  OM1             TEXT COLLATE NOCASE,
  OM2             TEXT COLLATE NOCASE,
  OM3             TEXT COLLATE NOCASE,
  OM4             TEXT COLLATE NOCASE,
  OM5             TEXT COLLATE NOCASE,
  OT1             TEXT COLLATE NOCASE,
  OT2             TEXT COLLATE NOCASE,
  OT3             TEXT COLLATE NOCASE,
  OT4             TEXT COLLATE NOCASE,
  OT5             TEXT COLLATE NOCASE,
  ON1             REAL,
  ON2             REAL,
  ON3             REAL,
  ON4             REAL,
  ON5             REAL
);

-- Cities.
CREATE TABLE City (
  CityID    REAL,
  CityName  TEXT COLLATE NOCASE,
  StateID   REAL,
  StateName TEXT COLLATE NOCASE,
  StateCode TEXT COLLATE NOCASE,
  StateType TEXT COLLATE NOCASE,
  OT1       TEXT COLLATE NOCASE,
  OT2       TEXT COLLATE NOCASE,
  OT3       TEXT COLLATE NOCASE,
  OT4       TEXT COLLATE NOCASE,
  OT5       TEXT COLLATE NOCASE,
  ON1       REAL,
  ON2       REAL,
  ON3       REAL,
  ON4       REAL,
  ON5       REAL
);

-- Areas.
CREATE TABLE Area (
  AreaID   REAL,
  AreaName TEXT COLLATE NOCASE,
  CityID   REAL,
  CityName TEXT COLLATE NOCASE,
  OT1      TEXT COLLATE NOCASE,
  OT2      TEXT COLLATE NOCASE,
  OT3      TEXT COLLATE NOCASE,
  OT4      TEXT COLLATE NOCASE,
  OT5      TEXT COLLATE NOCASE,
  ON1      REAL,
  ON2      REAL,
  ON3      REAL,
  ON4      REAL,
  ON5      REAL
);

-- Bank vouchers; kept empty.
CREATE TABLE BankVoucher (
  VoucherID       REAL,
  TransactionType TEXT COLLATE NOCASE,
  VchNo           REAL,
  EntryDate       TEXT,
  AccountID       REAL,
  AccountName     TEXT COLLATE NOCASE,
  PartyID         REAL,
  PartyName       TEXT COLLATE NOCASE,
  OT1             TEXT COLLATE NOCASE,
  OT2             TEXT COLLATE NOCASE,
  OT3             TEXT COLLATE NOCASE,
  OT4             TEXT COLLATE NOCASE,
  OT5             TEXT COLLATE NOCASE,
  OT6             TEXT COLLATE NOCASE,
  OT7             TEXT COLLATE NOCASE,
  OT8             TEXT COLLATE NOCASE,
  OT9             TEXT COLLATE NOCASE,
  OT10            TEXT COLLATE NOCASE,
  BasicAmount     REAL,
  TotalAmount     REAL,
  Charges         REAL,
  SubTotal        REAL,
  ShortNarration  TEXT COLLATE NOCASE,
  OM1             TEXT COLLATE NOCASE,
  OM2             TEXT COLLATE NOCASE,
  OM3             TEXT COLLATE NOCASE,
  OM4             TEXT COLLATE NOCASE,
  OM5             TEXT COLLATE NOCASE,
  SubType         TEXT COLLATE NOCASE,
  CorporateID     TEXT COLLATE NOCASE,
  BankUserID      TEXT COLLATE NOCASE,
  IFSCCode        TEXT COLLATE NOCASE,
  URN             TEXT COLLATE NOCASE,
  BankType        TEXT COLLATE NOCASE,
  Branch          TEXT COLLATE NOCASE,
  UserAlias       TEXT COLLATE NOCASE,
  OD1             TEXT,
  OD2             TEXT,
  OD3             TEXT,
  OD4             TEXT,
  OD5             TEXT,
  PostType        TEXT COLLATE NOCASE,
  ON1             REAL,
  ON2             REAL,
  ON3             REAL,
  ON4             REAL,
  ON5             REAL
);

INSERT INTO AccountsGroup (AccountsGroupID, AccountsGroupName, PrimaryGroup, UnderGroupID, UnderGroup, DC)
VALUES (11, 'Cash-in-hand', 'Y', 0, 'N.A.', 'D');

INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, DC, OPBal)
VALUES (1, 'Cash', 11, 'Cash-in-hand', 'D', 0);

INSERT INTO Options DEFAULT VALUES;
INSERT INTO FinancialYear DEFAULT VALUES;
INSERT INTO Company DEFAULT VALUES;

-- Vouchers of every kind, one row each (the home panel reads the newest).
CREATE TABLE Voucher (
  VoucherID      REAL,
  EntryDate      TEXT,  -- the voucher's date
  TotalAmount    REAL,
  ChequeBookID   REAL,
  ChequeBookName TEXT COLLATE NOCASE,
  ChequeStatusID REAL,
  EWBNo          TEXT COLLATE NOCASE,  -- e-way bill data
  Distance       TEXT COLLATE NOCASE,
  TransID        TEXT COLLATE NOCASE,
  TransMode      TEXT COLLATE NOCASE,
  TransDocNo     TEXT COLLATE NOCASE,
  TransDocDate   TEXT COLLATE NOCASE,
  EWBTransporter TEXT COLLATE NOCASE,
  EWBVehicle     TEXT COLLATE NOCASE,
  EWBSubType     TEXT COLLATE NOCASE,
  EWBDocType     TEXT COLLATE NOCASE,
  EWBDate        TEXT COLLATE NOCASE,
  PostType       TEXT COLLATE NOCASE
);

-- Postings: one row per account and side of each voucher.
CREATE TABLE Ledger (
  AccountID REAL,
  DC        TEXT COLLATE NOCASE,  -- "D" or "C"
  Amount    REAL,                 -- never negative
  Unit      REAL,
  Weight    REAL,
  PostType  TEXT COLLATE NOCASE
);
