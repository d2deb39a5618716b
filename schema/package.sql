-- Package.mdb: the installation's branding, one row prepared with the
-- installation and only read by the program.
CREATE TABLE Develop (
  SplashPicture BLOB,                 -- a whole picture file: the splash window
  MainPicture   BLOB,                 -- a whole picture file: behind the main frame's windows
  Company       TEXT COLLATE NOCASE,  -- the dealer's company name
  mobile        TEXT COLLATE NOCASE,
  email         TEXT COLLATE NOCASE,
  Website       TEXT COLLATE NOCASE,
  CSTNo         TEXT COLLATE NOCASE,  -- the dealer's partner code
  OM1           TEXT COLLATE NOCASE,  -- SMS gateway request, first part
  OM2           TEXT COLLATE NOCASE,  -- web site of Help > Visit Our Website
  OM3           TEXT COLLATE NOCASE,  -- live-chat page
  OM5           TEXT COLLATE NOCASE,  -- text after a bill's PDF link in an SMS
  OT3           TEXT COLLATE NOCASE,  -- SMS gateway request parts
  OT4           TEXT COLLATE NOCASE,
  OT7           TEXT COLLATE NOCASE,  -- "N" or empty: the home panel shows its calendar page
  OT8           TEXT COLLATE NOCASE   -- "N" or empty: the home panel shows the dealer's lines
);

INSERT INTO Develop (SplashPicture, MainPicture, Company, mobile, email, Website, CSTNo,
                     OM1, OM2, OM3, OM5, OT3, OT4, OT7, OT8)
VALUES (readfile('dealer-splash.png'), readfile('main.png'), 'Corvane', '', '', '', '',
        '', '', '', '', '', '', 'N', 'N');
