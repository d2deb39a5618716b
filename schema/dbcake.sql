-- BarDb/dbCake.mdb: the staging table of barcode labels is declared here by
-- the label printing part of the system.
PRAGMA user_version = 1;
