-- Corvane database definition.
--
-- Run once on a new, empty database, followed by reference.sql. The programs create no table, index or
-- reference row themselves; this file and reference.sql are the whole definition of the database.
--
-- Conventions:
--   * money is INTEGER cents, never REAL: a CHECK refuses anything but an integer or Null, so amounts must be
--     bound as integers (text such as "1500.00" is refused rather than stored as 1500 cents);
--   * dates are TEXT 'yyyy-MM-dd' and date-times TEXT 'yyyy-MM-dd HH:mm:ss', so that text order is time order
--     and range comparisons work on the stored text (a CHECK refuses any other shape);
--   * flags are INTEGER 0/1;
--   * keys the database assigns are INTEGER PRIMARY KEY AUTOINCREMENT, so a number is never handed out twice
--     and the highest key is always the newest row;
--   * text lengths are checked by the windows, not here.
-- The connection must run PRAGMA foreign_keys=ON, or deleting a voucher leaves its lines behind.

------------------------------------------------------------------------------------------------------------------------
-- Business, years, users, rights, help and currencies
------------------------------------------------------------------------------------------------------------------------

-- The single configuration row. Nothing inserts or deletes it once reference.sql has; the triggers below keep it
-- single. The windows store their boxes as typed, an empty business name included; a Null text reads as empty.
CREATE TABLE BusinessInfo (
    name          TEXT    DEFAULT '',
    address       TEXT    DEFAULT '',
    telephones    TEXT,
    fax           TEXT,
    email         TEXT,
    website       TEXT,
    ntn           TEXT,
    SalesTaxReg   TEXT,
    description   TEXT,
    userid        INTEGER NOT NULL DEFAULT 1,     -- user proposed at login
    fyid          INTEGER NOT NULL DEFAULT 1,     -- financial year proposed at login
    cserial       INTEGER,                        -- Currencies.Serial of the business currency
    currencyname  TEXT    DEFAULT '',
    ccode         TEXT    DEFAULT '',             -- currency symbol, at most 3 characters
    country       TEXT,                           -- a Currencies.Country value
    -- Voucher print layout per kind: 1 prints a description on every line, 0 the compact layout.
    PV            INTEGER NOT NULL DEFAULT 1 CHECK (PV  IN (0, 1)),
    PRV           INTEGER NOT NULL DEFAULT 1 CHECK (PRV IN (0, 1)),
    SV            INTEGER NOT NULL DEFAULT 1 CHECK (SV  IN (0, 1)),
    SRV           INTEGER NOT NULL DEFAULT 1 CHECK (SRV IN (0, 1)),
    CPV           INTEGER NOT NULL DEFAULT 1 CHECK (CPV IN (0, 1)),
    CRV           INTEGER NOT NULL DEFAULT 1 CHECK (CRV IN (0, 1)),
    BPV           INTEGER NOT NULL DEFAULT 1 CHECK (BPV IN (0, 1)),
    BRV           INTEGER NOT NULL DEFAULT 1 CHECK (BRV IN (0, 1)),
    GJV           INTEGER NOT NULL DEFAULT 1 CHECK (GJV IN (0, 1)),
    posting       INTEGER NOT NULL DEFAULT 0 CHECK (posting IN (0, 1)),  -- new vouchers are posted when saved
    CoMemo        TEXT                            -- company notice board
);

CREATE TRIGGER BusinessInfo_single_row
BEFORE INSERT ON BusinessInfo
WHEN (SELECT COUNT(*) FROM BusinessInfo) > 0
BEGIN
    SELECT RAISE(ABORT, 'BusinessInfo holds exactly one row');
END;

CREATE TRIGGER BusinessInfo_keep_row
BEFORE DELETE ON BusinessInfo
BEGIN
    SELECT RAISE(ABORT, 'BusinessInfo holds exactly one row');
END;

-- FYID is given by the program (highest plus one) and stays within the range of a byte.
CREATE TABLE FinancialYear (
    FYID                INTEGER PRIMARY KEY CHECK (FYID BETWEEN 1 AND 255),
    FinancialYearStart  TEXT    NOT NULL CHECK (FinancialYearStart GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]'),
    FinancialYearEnd    TEXT    NOT NULL CHECK (FinancialYearEnd   GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]'),
    Abbreviation        TEXT    NOT NULL,         -- "2024-25"; every list of years is ordered by it
    CHECK (FinancialYearEnd > FinancialYearStart)
);

-- User 1 is the administrator, 2..10 the operators (rights column Operator<UserID - 1>). UserID is given by the
-- program and rows are never deleted. Password never holds the password itself, only its salted hash:
--   pbkdf2_sha256$<iterations>$<salt, lowercase hex>$<derived key, lowercase hex>
-- (PBKDF2-HMAC-SHA256; the salt is the hex-decoded text). An empty password is stored as the hash of "".
CREATE TABLE Users (
    UserID    INTEGER PRIMARY KEY CHECK (UserID BETWEEN 1 AND 10),
    UserName  TEXT    NOT NULL,
    Password  TEXT    NOT NULL CHECK (Password GLOB 'pbkdf2_sha256$[1-9]*$[0-9a-f]*$[0-9a-f]*'),
    Notes     TEXT                                -- the user's own notes on the welcome screen
);

-- One row per right number; OperatorN = 1 refuses the right to user N + 1. The administrator has no column.
-- RightType completes the refusal "You do not have access to ...".
CREATE TABLE userrights (
    RightID    INTEGER PRIMARY KEY,
    RightType  TEXT    NOT NULL,
    Operator1  INTEGER NOT NULL DEFAULT 0 CHECK (Operator1 IN (0, 1)),
    Operator2  INTEGER NOT NULL DEFAULT 0 CHECK (Operator2 IN (0, 1)),
    Operator3  INTEGER NOT NULL DEFAULT 0 CHECK (Operator3 IN (0, 1)),
    Operator4  INTEGER NOT NULL DEFAULT 0 CHECK (Operator4 IN (0, 1)),
    Operator5  INTEGER NOT NULL DEFAULT 0 CHECK (Operator5 IN (0, 1)),
    Operator6  INTEGER NOT NULL DEFAULT 0 CHECK (Operator6 IN (0, 1)),
    Operator7  INTEGER NOT NULL DEFAULT 0 CHECK (Operator7 IN (0, 1)),
    Operator8  INTEGER NOT NULL DEFAULT 0 CHECK (Operator8 IN (0, 1)),
    Operator9  INTEGER NOT NULL DEFAULT 0 CHECK (Operator9 IN (0, 1))
);

-- Troubleshooting topics 1..7; Matter is Qt rich text (simple HTML).
CREATE TABLE helpindex (
    ID       INTEGER PRIMARY KEY,
    Heading  TEXT    NOT NULL,
    Matter   TEXT    NOT NULL
);

-- Countries and their currencies. The symbol and name columns carry two no-break spaces (U+00A0) at the end of
-- their names; every statement must quote them exactly so.
CREATE TABLE Currencies (
    Serial       INTEGER PRIMARY KEY,
    "CCode  "    TEXT,                          -- currency symbol, at most 3 characters
    "Curency  "  TEXT,                          -- currency name
    Country      TEXT    NOT NULL
);

CREATE INDEX Currencies_Country ON Currencies (Country);

------------------------------------------------------------------------------------------------------------------------
-- Chart of accounts and statement sections
------------------------------------------------------------------------------------------------------------------------

-- Sections of the financial statements: 1 and 2 the balance sheet sides, 3 and 4 the income statement.
CREATE TABLE FS (
    FSID    INTEGER PRIMARY KEY,
    FSType  TEXT    NOT NULL
);

-- Natures of main account types: each owns a range of three-digit main type codes and belongs to one section.
CREATE TABLE FSNature (
    NatureID      INTEGER PRIMARY KEY,
    AccNatureTop  TEXT    NOT NULL,
    StartAt       INTEGER NOT NULL,
    EndAt         INTEGER NOT NULL,
    FSID          INTEGER NOT NULL REFERENCES FS (FSID),
    CHECK (StartAt <= EndAt)
);

-- The links between the three chart levels are plain columns, not constraints: the chart window checks children
-- before every delete, and every start deletes rows whose link is Null, so the links must accept Null.
CREATE TABLE AccLevel1 (
    TypeID    INTEGER PRIMARY KEY,                -- three digits inside its nature's StartAt..EndAt
    Type      TEXT,
    NatureID  INTEGER                             -- FSNature.NatureID
);

CREATE TABLE AccLevel2 (
    Level2ID   INTEGER PRIMARY KEY,               -- five digits: main type code and 01..99
    L2AccName  TEXT,
    TypeID     INTEGER                            -- AccLevel1.TypeID
);

CREATE TABLE AccLevel3 (
    AccCode   INTEGER PRIMARY KEY,                -- eight digits: sub type code and 001..999
    AccName   TEXT,
    Level1ID  INTEGER,                            -- AccLevel1.TypeID of the account's main type
    Level2ID  INTEGER                             -- AccLevel2.Level2ID of the account's sub type
);

CREATE INDEX AccLevel1_NatureID ON AccLevel1 (NatureID);
CREATE INDEX AccLevel2_TypeID   ON AccLevel2 (TypeID);
CREATE INDEX AccLevel3_Level2ID ON AccLevel3 (Level2ID);
CREATE INDEX AccLevel3_Level1ID ON AccLevel3 (Level1ID);

------------------------------------------------------------------------------------------------------------------------
-- Jobs
------------------------------------------------------------------------------------------------------------------------

-- The job card stores what the user typed: the window checks only that the job number is numeric and validates
-- none of the amount and date boxes. So the four loosely typed columns are TEXT, and nothing typed is ever lost
-- or changed by a conversion:
--   * JobNo: TEXT keeps the number exactly as typed ("0042" stays "0042"; an INTEGER column would drop the
--     zeros). Lists that want numeric order sort by CAST(JobNo AS INTEGER), JobNo.
--   * EstimatedCost, ValueofWork: TEXT, as typed (up to 250 characters, e.g. "12,500.00" or "approx. 5000").
--     They are shown and printed, never summed; a window formats them as money only when the text is a number.
--   * CompletionDate: TEXT, as typed ("end of May" is as valid as "31-05-2025"); formatted as a date only when
--     the text is one. JobDate comes from a date picker and is a real date.
CREATE TABLE Jobs (
    JobID            INTEGER PRIMARY KEY AUTOINCREMENT,
    JobNo            TEXT    NOT NULL,
    JobDate          TEXT    NOT NULL CHECK (JobDate GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]'),
    JobDesc          TEXT,
    OrderRefDate     TEXT,
    ExpDeliveryDate  TEXT,
    CustomerName     TEXT,
    Address          TEXT,
    Telephone        TEXT,
    Contact          TEXT,
    EstimatedCost    TEXT,
    ValueofWork      TEXT,
    JobIncharge      TEXT,
    CompletionDate   TEXT,
    Status           INTEGER NOT NULL DEFAULT 0 CHECK (Status IN (0, 1)),  -- 1 = completed
    DeliveryRefDate  TEXT,
    Remarks          TEXT
);

CREATE INDEX Jobs_JobNo ON Jobs (JobNo);

------------------------------------------------------------------------------------------------------------------------
-- Vouchers
------------------------------------------------------------------------------------------------------------------------

-- Kinds of vouchers: 11 opening balances, 21 .. 41 the nine voucher kinds. Reports show Name || ' No. ' || DocNo
-- and short || ' ' || DocNo.
CREATE TABLE TranType (
    TranType  INTEGER PRIMARY KEY,
    Name      TEXT    NOT NULL,
    short     TEXT    NOT NULL
);

-- One row per voucher. JobID 0 means no job, so it is not a reference. The voucher number is unique within its
-- kind and year (the voucher window checks it first and tells the user; the index makes it a rule).
CREATE TABLE Transactions (
    TranNo      INTEGER PRIMARY KEY AUTOINCREMENT,
    DocNo       INTEGER NOT NULL CHECK (DocNo >= 0),
    TranDate    TEXT    NOT NULL CHECK (TranDate GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]'),
    "Desc"      TEXT,
    TranType    INTEGER NOT NULL,
    TrAmount    INTEGER NOT NULL DEFAULT 0 CHECK (typeof(TrAmount) = 'integer'),  -- debit total, cents
    WordsAmt    TEXT,
    JobID       INTEGER NOT NULL DEFAULT 0,
    FYID        INTEGER NOT NULL,
    UserAdded   INTEGER NOT NULL,
    TimeAdded   TEXT    NOT NULL
                CHECK (TimeAdded  GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9] [0-9][0-9]:[0-9][0-9]:[0-9][0-9]'),
    UserEdited  INTEGER NOT NULL,
    TimeEdited  TEXT    NOT NULL
                CHECK (TimeEdited GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9] [0-9][0-9]:[0-9][0-9]:[0-9][0-9]'),
    Cancel      INTEGER NOT NULL DEFAULT 0 CHECK (Cancel IN (0, 1)),
    Posted      INTEGER NOT NULL DEFAULT 0 CHECK (Posted IN (0, 1))
);

-- Numbering and the voucher windows: kind and year, highest number.
CREATE UNIQUE INDEX Transactions_FYID_TranType_DocNo ON Transactions (FYID, TranType, DocNo);
-- Day book, ledgers, balances and statements: the year's vouchers by date.
CREATE INDEX Transactions_FYID_TranDate ON Transactions (FYID, TranDate);
-- Ledgers: what the ledger rule reads of each line's voucher, found by TranNo in compact index pages
-- instead of the vouchers' own rows (the rule names it, since SQLite prefers the row for a key look-up).
CREATE INDEX Transactions_Ledger ON Transactions (TranNo, FYID, Posted, Cancel, TranDate, TranType, DocNo);
-- Job ledger: the vouchers charged to a job in a year.
CREATE INDEX Transactions_JobID_FYID ON Transactions (JobID, FYID);
-- Balances and statements: the vouchers whose lines count (the year's posted, uncancelled ones) by date, in
-- compact index pages; with SubTransactions_Sums below, one pass over a year's lines reads no table row.
CREATE INDEX Transactions_Counted ON Transactions (FYID, Posted, Cancel, TranDate);

-- One row per voucher line. Serial gives the line order within a voucher and breaks ties after the date in
-- ledgers. Blank grid rows are never stored, so every line names an account. Debit and Credit are Null when
-- the cell was left empty (every sum counts Null as 0). Balance and Status are the stored running balance of the
-- line's account, written only by the ledger printing window and the balance import.
CREATE TABLE SubTransactions (
    Serial   INTEGER PRIMARY KEY AUTOINCREMENT,
    TranNo   INTEGER NOT NULL REFERENCES Transactions (TranNo) ON DELETE CASCADE,
    AccCode  INTEGER NOT NULL,                    -- AccLevel3.AccCode
    AccName  TEXT,                                -- the account's name when the line was entered
    "Desc"   TEXT,
    Debit    INTEGER CHECK (typeof(Debit)   IN ('integer', 'null')),  -- cents
    Credit   INTEGER CHECK (typeof(Credit)  IN ('integer', 'null')),  -- cents
    Balance  INTEGER CHECK (typeof(Balance) IN ('integer', 'null')),  -- cents, absolute running balance
    Status   TEXT                                 -- 'Debit' or 'Credit': the side of Balance
);

-- A voucher's lines (and the cascade from Transactions).
CREATE INDEX SubTransactions_TranNo  ON SubTransactions (TranNo);
-- An account's lines: ledgers, balances, and the check before an account is deleted. The index carries
-- what a ledger reads of a line, so a busy account's ledger reads the index alone.
CREATE INDEX SubTransactions_Ledger ON SubTransactions (AccCode, TranNo, Debit, Credit, "Desc");
-- Balances and statements: a voucher's lines with exactly what their sums read, so that summing a year's
-- lines per account reads a narrow index instead of the lines' rows.
CREATE INDEX SubTransactions_Sums ON SubTransactions (TranNo, AccCode, Debit, Credit);

------------------------------------------------------------------------------------------------------------------------
-- Scratch table of the balance sheet: emptied and refilled by each preview.
------------------------------------------------------------------------------------------------------------------------

CREATE TABLE TempBS (
    TypeID    INTEGER NOT NULL,                   -- AccLevel1.TypeID; 9999 for the profit/(loss) row
    NatureID  INTEGER NOT NULL,                   -- 30 for the profit/(loss) row
    Type      TEXT,
    Balance   INTEGER NOT NULL DEFAULT 0 CHECK (typeof(Balance) = 'integer')  -- cents
);

PRAGMA user_version = 1;
