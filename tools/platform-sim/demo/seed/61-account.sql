-- Demo Shop's and Fresh Farm's details. Demo Shop's day of creation is its
-- accounts row's (its details once said 1/2/2020); its root user's phone is
-- the users row's, and its e-mail the one the details form shows. Both
-- are in retail, as their details and pages say (the sign-in used to say
-- food and drinks).
UPDATE accounts SET region = 'Littoral', country_code = 'CM', time_zone = '+01:00',
  sector = 1, email = 'shop@demo.cm', po_box = 'BP 1234', address = '12 Rue Joss',
  address2 = 'Akwa', phone = '233401122', phone2 = '677665544', short_name = 'DEMO' WHERE id = 1001;
UPDATE accounts SET region = 'Greater Accra', country_code = 'GH', time_zone = '0', sector = 1,
  email = 'sales@freshfarm.example', po_box = 'PO Box 77', address = 'Ring Road 4', address2 = 'Osu', phone = '+233 30 000 0000', phone2 = '+233 30 000 0001'
  WHERE id = 5010;

-- An account's default currency is the one it first held.
UPDATE accounts SET currency = (SELECT b.currency FROM balances b WHERE b.account = accounts.id ORDER BY b.rowid LIMIT 1)
  WHERE id IN (SELECT account FROM balances);

-- Kofi Mensah Trading's root user signs its certification as "kofi.mensah".
UPDATE users SET login = 'kofi.mensah' WHERE id = 2102 AND login IS NULL;

-- Demo Shop's alerts: it hears of its sales and bills, its customers of
-- sales and new bills, and five event scripts run.
INSERT INTO sms_settings (account, setting, value) VALUES
  (1001, 'EditSMSCost', '25'),
  (1001, 'EditSMSHeader', 'Demo Shop'),
  (1001, 'SwitchSaleSelfSMS', '1'),
  (1001, 'SwitchSaleCustomerSMS', '0'),
  (1001, 'SwitchPaidBillSelfCustomerSMS', '1'),
  (1001, 'SwitchPaidBillCustomerSMS', '0'),
  (1001, 'SwitchNewBillSelfCustomerSMS', '0'),
  (1001, 'SwitchNewBillCustomerSMS', '1'),
  (1001, 'SwitchDisabledBusinessName', '0'),
  (1001, 'MemoOnPaidProductCompleted', 'SendSMS(Sale_CustomerID, "Thank you for your purchase.");'),
  (1001, 'MemoOnPaidBillCompleted', 'WriteLogs("Bill paid: " + Bill_BillNumber);'),
  (1001, 'SwitchPaidProductExpression', '1'),
  (1001, 'SwitchPaidBillExpression', '1'),
  (1001, 'SwitchAvailableBillExpression', '0'),
  (1001, 'SwitchOnticketWin', '1'),
  (1001, 'SwitchOnTicketLoose', '0'),
  (1001, 'MemoOnTicketWin', 'WriteLogs("Ticket won");'),
  (1001, 'SwitchOnBeforeCreditInOut', '1'),
  (1001, 'MemoOnBeforeCreditInOut', 'IF Credit_Amount > 100000 THEN Result := 0;'),
  (1001, 'SwitchOnMessageIN', '1'),
  (1001, 'MemoOnMessageIN', 'WriteLogs("Message in");');

-- The three lists below open on today's period: their rows are of the
-- demo's day, so a first look (and the client's list tests) finds them.

-- Demo Shop's root user changed euros twice.
INSERT INTO currency_exchanges (id, account, user_id, currency_from, amount_from, currency_to, amount_to, rate, at, info) VALUES
  (1, 1001, 2001, 'XAF', 65595.7, 'EUR', 100, 655.957, '2026-12-15 10:01:00', ''),
  (2, 1001, 2001, 'EUR', 100, 'XAF', 65500, 655, '2026-12-15 10:06:00', 'Travel');

-- Money Demo Shop sent by SMS: the first not taken yet, the second taken by
-- another phone than the one it went to.
INSERT INTO sms_money (id, account, user_id, phone, amount, currency, used_by, at) VALUES
  (1, 1001, 2001, '699001122', 5000, 'XAF', '', '2026-12-15 10:03:00'),
  (2, 1001, 2001, '677665544', 2500.5, 'XAF', '699001122', '2026-12-15 10:07:00');

-- Demo Shop certified Kofi Mensah Trading, then Mama Ngo Foods' user "ali"
-- (the list once called its account "Ali Shop").
INSERT INTO certifications (id, kind, account, user_id, issuer_account, issuer_user, at) VALUES
  (5000000001, 2, 1042, 3001, 1001, 2001, '2026-12-15 10:04:00'),
  (9, 1, 1102, 2102, 1001, 2001, '2026-12-15 10:02:00');
