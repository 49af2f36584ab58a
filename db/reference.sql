-- Corvane reference data: the rows a new database must hold before its first financial year is added.
--
-- Run once, after schema.sql, on the new database. The first financial year and its opening-balance voucher are
-- added by the database creator, not here, so this file writes no FinancialYear and no Transactions row.
-- Each table is filled by one INSERT, so the script commits few times even when run without a transaction.

-- Countries and their currencies, in country order; the business below uses one of them.
INSERT INTO Currencies (Serial, "CCode  ", "Curency  ", Country) VALUES
    (1, 'A$', 'Australian Dollars', 'Australia'),
    (2, 'BD', 'Bahraini Dinars', 'Bahrain'),
    (3, 'Tk', 'Taka', 'Bangladesh'),
    (4, 'R$', 'Reais', 'Brazil'),
    (5, 'C$', 'Canadian Dollars', 'Canada'),
    (6, 'CN¥', 'Yuan', 'China'),
    (7, 'kr', 'Danish Kroner', 'Denmark'),
    (8, 'E£', 'Egyptian Pounds', 'Egypt'),
    (9, '€', 'Euros', 'France'),
    (10, '€', 'Euros', 'Germany'),
    (11, 'HK$', 'Hong Kong Dollars', 'Hong Kong'),
    (12, 'Rs.', 'Indian Rupees', 'India'),
    (13, 'Rp', 'Rupiah', 'Indonesia'),
    (14, '€', 'Euros', 'Ireland'),
    (15, '€', 'Euros', 'Italy'),
    (16, '¥', 'Yen', 'Japan'),
    (17, 'KSh', 'Kenyan Shillings', 'Kenya'),
    (18, 'KD', 'Kuwaiti Dinars', 'Kuwait'),
    (19, 'RM', 'Ringgit', 'Malaysia'),
    (20, 'MX$', 'Mexican Pesos', 'Mexico'),
    (21, '€', 'Euros', 'Netherlands'),
    (22, 'NZ$', 'New Zealand Dollars', 'New Zealand'),
    (23, '₦', 'Naira', 'Nigeria'),
    (24, 'kr', 'Norwegian Kroner', 'Norway'),
    (25, 'RO', 'Omani Rials', 'Oman'),
    (26, 'Rs.', 'Pakistani Rupees', 'Pakistan'),
    (27, '₱', 'Philippine Pesos', 'Philippines'),
    (28, 'QR', 'Qatari Riyals', 'Qatar'),
    (29, 'SR', 'Saudi Riyals', 'Saudi Arabia'),
    (30, 'S$', 'Singapore Dollars', 'Singapore'),
    (31, 'R', 'Rand', 'South Africa'),
    (32, '€', 'Euros', 'Spain'),
    (33, 'Rs.', 'Sri Lankan Rupees', 'Sri Lanka'),
    (34, 'kr', 'Swedish Kronor', 'Sweden'),
    (35, 'CHF', 'Swiss Francs', 'Switzerland'),
    (36, '₺', 'Turkish Lira', 'Turkey'),
    (37, 'Dh', 'UAE Dirhams', 'United Arab Emirates'),
    (38, '£', 'Pounds Sterling', 'United Kingdom'),
    (39, '$', 'US Dollars', 'United States');

-- The single business row: a sample business to be replaced under Administration > Company Setup and Currency.
-- The proposed login is user 1 in year 1 (the first year the creator adds). Every voucher kind prints with a
-- description on every line; new vouchers are posted when saved, so that they reach the ledgers at once.
INSERT INTO BusinessInfo (
    name, address, telephones,
    fax, email, website,
    ntn, SalesTaxReg, description,
    userid, fyid, cserial, currencyname, ccode, country,
    PV, PRV, SV, SRV, CPV, CRV, BPV, BRV, GJV, posting,
    CoMemo)
VALUES (
    'Crescent Office Supplies', '45-B Main Boulevard, Gulberg III, Lahore 54660, Pakistan', '+92 42 3575 1200, +92 42 3575 1201',
    '+92 42 3575 1202', 'accounts@crescent-office.example', 'www.crescent-office.example',
    '4417823-6', '03-01-9999-512-88', 'Office stationery, furniture and printing supplies',
    1, 1, 26, 'Pakistani Rupees', 'Rs.', 'Pakistan',
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    'Welcome to Corvane. Notices written here are seen by every user on the welcome screen.');

-- The administrator, with an empty password: the password is stored as its salted hash
-- (PBKDF2-HMAC-SHA256, 100000 iterations, the 16-byte salt in hex, the 32-byte key in hex). The first thing to do
-- after logging in is to set a real password under Administration > Passwords.
INSERT INTO Users (UserID, UserName, Password, Notes) VALUES
    (1, 'Administrator', 'pbkdf2_sha256$100000$972c1ca19e2eab317aaa04291121d032$0718d135706030b89db907d238f7e69cf78e6ba730096a66d29b052b510544c5', '');

-- Kinds of vouchers. Reports print Name || ' No. ' || DocNo ("Sale Voucher No. 12") and short || ' ' || DocNo ("SV 12").
INSERT INTO TranType (TranType, Name, short) VALUES
    (11, 'Opening Balances', 'OB'),
    (21, 'Purchase Voucher', 'PV'),
    (25, 'Purchase Return Voucher', 'PRV'),
    (27, 'Cash Payment Voucher', 'CPV'),
    (28, 'Bank Payment Voucher', 'BPV'),
    (31, 'Sale Voucher', 'SV'),
    (35, 'Sale Return Voucher', 'SRV'),
    (37, 'Cash Receipt Voucher', 'CRV'),
    (38, 'Bank Receipt Voucher', 'BRV'),
    (41, 'General Journal Voucher', 'GJV');

-- Rights: one row per right number that the program checks. RightType completes the refusal
-- "You do not have access to ...", in the style of the fixed Administration refusals ("... welcome screen.").
-- Every operator starts with every right allowed (0); the administrator refuses rights under User Rights.
INSERT INTO userrights (RightID, RightType, Operator1, Operator2, Operator3, Operator4, Operator5, Operator6,
                        Operator7, Operator8, Operator9) VALUES
    (2, 'welcome screen.', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (4, 'edit company notice board.', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (12, 'chart of accounts.', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (14, 'accounts opening balances.', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (18, 'posting preferences.', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (20, 'printing preferences.', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (30, 'jobs and job ledgers.', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (42, 'purchase vouchers.', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (44, 'view saved purchase vouchers.', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (46, 'delete purchase vouchers.', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (48, 'post purchase vouchers.', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (52, 'purchase return vouchers.', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (54, 'view saved purchase return vouchers.', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (56, 'delete purchase return vouchers.', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (58, 'post purchase return vouchers.', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (62, 'sale vouchers.', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (64, 'view saved sale vouchers.', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (66, 'delete sale vouchers.', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (68, 'post sale vouchers.', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (72, 'sale return vouchers.', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (74, 'view saved sale return vouchers.', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (76, 'delete sale return vouchers.', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (78, 'post sale return vouchers.', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (82, 'cash payment vouchers.', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (84, 'view saved cash payment vouchers.', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (86, 'delete cash payment vouchers.', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (88, 'post cash payment vouchers.', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (92, 'cash receipt vouchers.', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (94, 'view saved cash receipt vouchers.', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (96, 'delete cash receipt vouchers.', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (98, 'post cash receipt vouchers.', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (102, 'bank payment vouchers.', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (104, 'view saved bank payment vouchers.', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (106, 'delete bank payment vouchers.', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (108, 'post bank payment vouchers.', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (112, 'bank receipt vouchers.', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (114, 'view saved bank receipt vouchers.', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (116, 'delete bank receipt vouchers.', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (118, 'post bank receipt vouchers.', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (122, 'general journal vouchers.', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (124, 'view saved general journal vouchers.', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (126, 'delete general journal vouchers.', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (128, 'post general journal vouchers.', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (180, 'journal report.', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (184, 'print vouchers.', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (240, 'accounts ledgers.', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (248, 'trial balance.', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (252, 'income statement.', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (254, 'balance sheet.', 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- Sections of the financial statements. Sides 1 and 2 of the balance sheet are printed as headings and as
-- "Total " || FSType; sections 3 and 4 are printed only as the total line of the income statement.
INSERT INTO FS (FSID, FSType) VALUES
    (1, 'Assets'),
    (2, 'Equity and Liabilities'),
    (3, 'Total Income'),
    (4, 'Total Expenses');

-- Natures of main account types, each with its own range of three-digit main type codes (the ranges never
-- overlap). Side 1 holds the assets, side 2 equity (nature 30, under which the balance sheet places the year's
-- profit or loss) and liabilities; natures 40 and above are the income statement's (section 3 income, 4 expenses).
INSERT INTO FSNature (NatureID, AccNatureTop, StartAt, EndAt, FSID) VALUES
    (10, 'Non-Current Assets', 100, 199, 1),
    (20, 'Current Assets', 200, 299, 1),
    (30, 'Capital and Reserves', 300, 399, 2),
    (33, 'Non-Current Liabilities', 400, 449, 2),
    (36, 'Current Liabilities', 450, 499, 2),
    (40, 'Revenue', 500, 599, 3),
    (45, 'Other Income', 600, 649, 3),
    (50, 'Cost of Sales', 650, 749, 4),
    (55, 'Operating Expenses', 750, 899, 4),
    (60, 'Finance Costs', 900, 949, 4),
    (65, 'Taxation', 950, 999, 4);

-- Troubleshooting topics, opened from the welcome screen's links; bodies are Qt rich text.
INSERT INTO helpindex (ID, Heading, Matter) VALUES
    (1, 'Changing the date format',
'<p>Corvane shows dates in fixed formats, the same on every computer, whatever the date settings of the desktop are:</p>
<ul>
<li>grids of vouchers, ledgers and the journal report show day, month and year, for example <b>05-07-24</b>;</li>
<li>report headings write the month in words, for example <b>July 05, 2024</b>;</li>
<li>the status bar shows the financial year of the login, for example <b>Jul 1, 2024</b> to <b>Jun 30, 2025</b>.</li>
</ul>
<p>These formats cannot be changed, and they need not be: every date is stored in one form of its own, so changing the regional settings of the desktop never changes or mixes up your data.</p>
<p>To enter a date, type it into the date box or click the arrow beside the box and pick the day in the calendar. A voucher''s date must lie within the financial year you logged in to.</p>'),
    (2, 'Getting started',
'<p>Follow these steps, in this order, when you start keeping the accounts of a business with Corvane:</p>
<ol>
<li><b>Log in as the administrator.</b> A new database has one user, <i>Administrator</i>, with an empty password, and one financial year. Choose them in the login window, leave the password empty and press <b>Continue</b>.</li>
<li><b>Set a password.</b> Choose <b>Administration &gt; Passwords</b>, leave <i>Old Password</i> empty, type the new password twice and press <b>Save</b>.</li>
<li><b>Enter your business details.</b> <b>Administration &gt; Company Setup</b>: name, address, telephones and e-mail head every report.</li>
<li><b>Choose your currency.</b> <b>Administration &gt; Currency</b>: pick your country; its currency name and symbol are proposed and can be changed.</li>
<li><b>Check the financial year.</b> <b>Administration &gt; Financial Years</b>: set the first and the last day of your year, or add the year you need. In the login window, <b>Set as Default</b> makes the shown user and year the ones proposed at every start.</li>
<li><b>Build the chart of accounts.</b> <b>Maintain &gt; Chart of Accounts</b>: main account types, sub account types and accounts (see the topic on the chart of accounts).</li>
<li><b>Enter the opening balances.</b> <b>Maintain &gt; Accounts Opening Balances</b>: the debit or credit balance of every account at the start of the year. The debit and credit totals should be equal.</li>
<li><b>Set your preferences.</b> <b>Maintain &gt; Posting Preferences</b> decides whether new vouchers are posted when saved; <b>Maintain &gt; Printing Preferences</b> chooses the printed layout of each kind of voucher.</li>
<li><b>Add users.</b> <b>Administration &gt; User Logins</b> adds up to nine operators; <b>Administration &gt; User Rights</b> decides what each of them may do.</li>
<li><b>Record your transactions</b> with the <b>Vouchers</b> menu or the links of the welcome screen. Only posted vouchers count in ledgers, balances and statements.</li>
<li><b>See the results</b> in the <b>Reports</b> menu: the journal report, account ledgers, the trial balance, the income statement and the balance sheet.</li>
</ol>
<p>Take a back-up at the end of every working day (see the topic on back-ups).</p>'),
    (3, 'Moving the focus between controls',
'<ul>
<li><b>Tab</b> moves the focus to the next box or button of a window, <b>Shift+Tab</b> back to the previous one.</li>
<li>In the login window the password box has the focus first, and <b>Enter</b> presses <b>Continue</b>.</li>
<li>In the lines grid of a voucher or of the opening balances, <b>Enter</b> moves to the next cell, and from the last column to the first cell of the next line. The arrow keys move between cells.</li>
<li>In the account code column, type part of a code or of a name: a list of the matching accounts opens. Press <b>Down</b> to move into the list, choose an account with the arrow keys and press <b>Enter</b> or <b>Tab</b> to copy it into the line; <b>Esc</b> goes back to the grid without choosing.</li>
<li><b>Ctrl+S</b> saves the voucher, or the opening balances, from anywhere in the window, the grid included.</li>
<li>In the chart of accounts, while the list of accounts is active, <b>Ctrl+N</b> adds an account, <b>Ctrl+S</b> saves it and <b>Esc</b> cancels the change.</li>
<li>Number boxes, such as voucher numbers and main type codes, accept only digits.</li>
</ul>'),
    (4, 'A report wider than the paper',
'<p>Every report of Corvane is laid out to fit an A4 or a Letter page; the wide ones, the journal report and the job ledger, are printed in landscape. A report is cut off, or said to be wider than the paper, when the printer is set to a smaller paper or to the other orientation.</p>
<ol>
<li>In the report''s preview, use the page setup button of the toolbar: choose the paper that is loaded in the printer (A4 or Letter) and the orientation; keep landscape for the journal report and the job ledger.</li>
<li>Make sure that the default paper of the printer, in the printer settings of your desktop, is A4 or Letter and not a smaller size such as A5 or an envelope.</li>
<li>If the printer cannot print close to the edges of the paper, choose smaller margins in the page setup, or print to a PDF file from the print dialog and print that file with "Fit to page".</li>
</ol>'),
    (5, 'Transaction dates outside the financial year',
'<p>Every voucher belongs to the financial year chosen at login; the status bar of the main window shows that year''s first and last day. A voucher is saved only with a date from the first to the last day of that year, both included. An earlier date is refused with "Transaction date cannot be before starting date of financial year." and a later one with "Transaction date cannot be after ending date of financial year."</p>
<ul>
<li>If the date was mistyped, correct it and save again.</li>
<li>If the voucher belongs to another year, close Corvane, start it again and choose that year in the <b>Financial Year</b> list of the login window (<b>Set as Default</b> keeps it for the next starts).</li>
<li>If that year does not exist yet, the administrator adds it under <b>Administration &gt; Financial Years</b>. A new year starts with empty opening balances: enter them under <b>Maintain &gt; Accounts Opening Balances</b>, or import the closing balances of the previous year there.</li>
<li>If the year''s dates are wrong, the administrator corrects them under <b>Administration &gt; Financial Years</b>; the new dates apply from the next login.</li>
</ul>'),
    (6, 'Taking back-ups',
'<p>Back-ups are taken with <b>Sterrow</b>, the back-up program that comes with Corvane. Start it with <b>Administration &gt; Sterrow</b> (Corvane then closes, so that the data is not in use), or answer <b>Yes</b> when Corvane asks "Do you want to save back-up of your data?" as it closes.</p>
<p>Sterrow offers three operations:</p>
<ul>
<li><b>Back-Up Data</b> writes a copy of your data to a file you choose; the proposed file name carries the date and the time.</li>
<li><b>Restore Back-up</b> replaces your current data with a back-up. Everything entered after that back-up was taken is lost, so take a back-up of your current data first.</li>
<li><b>Compact and Repair Data</b> rewrites the data without unused space; do it every two weeks or so.</li>
</ul>
<p>Before a restore or a compact, Sterrow keeps a safety copy of the current data in its <i>Uninstall</i> folder.</p>
<p><b>When:</b> at the end of every working day, and always before clearing a year''s transactions, before restoring an older back-up and before installing a new version of the program.</p>
<p><b>Where:</b> on another disk, a USB drive or another computer, never only on the computer that runs Corvane; keep several back-ups of different days. Close Corvane before taking a back-up, or the back-up may contain errors. A program can be installed again, but lost data cannot be recovered without a back-up.</p>'),
    (7, 'The chart of accounts',
'<p>The chart of accounts is the list of the accounts in which your transactions are recorded. Corvane keeps it in three levels:</p>
<ol>
<li><b>Main account types</b>, with a three-digit code, for example <i>101 Property and Equipment</i>. The nature of a main type decides where its balance appears in the financial statements and which codes it may take.</li>
<li><b>Sub account types</b> under a main type, with a five-digit code: the main type code followed by 01 to 99, for example <i>10101 Furniture and Fixtures</i>.</li>
<li><b>Accounts</b> under a sub type, with an eight-digit code: the sub type code followed by 001 to 999, for example <i>10101001 Office Furniture</i>. Only accounts are used in vouchers.</li>
</ol>
<p>The natures and the codes of their main types:</p>
<table border="1" cellpadding="3" cellspacing="0">
<tr><th>Nature</th><th>Main type codes</th><th>Shown in</th></tr>
<tr><td>Non-Current Assets</td><td align="center">100 to 199</td><td>Balance sheet: assets</td></tr>
<tr><td>Current Assets</td><td align="center">200 to 299</td><td>Balance sheet: assets</td></tr>
<tr><td>Capital and Reserves</td><td align="center">300 to 399</td><td>Balance sheet: equity and liabilities</td></tr>
<tr><td>Non-Current Liabilities</td><td align="center">400 to 449</td><td>Balance sheet: equity and liabilities</td></tr>
<tr><td>Current Liabilities</td><td align="center">450 to 499</td><td>Balance sheet: equity and liabilities</td></tr>
<tr><td>Revenue</td><td align="center">500 to 599</td><td>Income statement: income</td></tr>
<tr><td>Other Income</td><td align="center">600 to 649</td><td>Income statement: income</td></tr>
<tr><td>Cost of Sales</td><td align="center">650 to 749</td><td>Income statement: expenses</td></tr>
<tr><td>Operating Expenses</td><td align="center">750 to 899</td><td>Income statement: expenses</td></tr>
<tr><td>Finance Costs</td><td align="center">900 to 949</td><td>Income statement: expenses</td></tr>
<tr><td>Taxation</td><td align="center">950 to 999</td><td>Income statement: expenses</td></tr>
</table>
<p>To build the chart, choose <b>Maintain &gt; Chart of Accounts</b>:</p>
<ul>
<li>In <i>Main Account Types</i>, press <b>Add</b>, choose the nature, accept or change the proposed code, type the name and press <b>Save</b>.</li>
<li>Choose a main type; in <i>Sub Account Types</i>, press <b>Add</b>, type the name and save. The code is given by the program.</li>
<li>Choose a sub type; in <i>List of Accounts</i>, press <b>Add</b> (or <b>Ctrl+N</b>), type the account''s name and save (or <b>Ctrl+S</b>).</li>
<li>Names can be changed at any time, codes never. A main type can be deleted only when it has no sub types, a sub type only when it has no accounts, and an account only when no voucher uses it.</li>
</ul>
<p>Plan the chart before you start, and give every bank, customer and supplier an account of its own, under sub types such as <i>Banks</i>, <i>Trade Debtors</i> and <i>Trade Creditors</i>.</p>');
