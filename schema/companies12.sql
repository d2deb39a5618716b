-- Companies12.mdb: the company register of the installation, with the print
-- formats and print staging tables. Each table is declared here once, by the
-- part of the system that owns it. DBInfo.mdb starts as a copy of this file.
PRAGMA user_version = 1;
