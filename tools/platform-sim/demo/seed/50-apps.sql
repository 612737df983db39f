-- Demo Shop's applications, their access points and the plans that bill them.

-- The four applications of Demo Shop; 903 is switched off, 904 holds the
-- market day's vote services.
INSERT INTO applications (id, account, name, description, disabled, category, link, icon, published, gallery, background, version, version_notes, expires, display_type, density, video, positions, code, inner_translation, outer_translation, launch_mode, file_type, created, updated) VALUES
  (901, 1001, 'Shop payments', 'Payments of the shop''s customers', 0, '11', '*801#', '9101', 1, '9101,,9103', '9102', '2.3.0.7', 'First release', '2026-12-31', 1, 2, '0', 1, 'ZR-APP-901', 1, 0, 1, 0, '2024-01-01 08:00:00', '2024-03-01 12:00:00'),
  (902, 1001, 'Customer survey', 'What our customers think', 0, '12', '*802#', '9102', 0, '', '0', '1.0.0.1', 'Initial version', NULL, 0, 0, '77', 0, 'ZR-APP-902', 0, 0, 1, 2, '2024-01-02 09:30:00', '2024-03-02 12:00:00'),
  (903, 1001, 'Delivery tracking', 'Where the parcels are', 1, '13', '*803#', '9103', 1, '', '0', '1.2.0.3', 'Map view', '2025-06-30', 0, 0, '', 0, 'ZR-APP-903', 0, 1, 0, 1, '2024-01-03 10:00:00', '2024-03-03 12:00:00'),
  (904, 1001, 'Market day votes', 'Votes of the market day', 0, '12', '*804#', '0', 0, '', '0', '1.0.0.1', 'Initial version', NULL, 0, 0, '', 0, 'ZR-APP-904', 0, 0, 1, 0, '2024-01-04 11:15:00', '2024-03-04 12:00:00');

-- The survey's inquiries (kind 1) and the market day's votes (kind 3): an
-- application's files are its own access points of the kind asked. 5103 is
-- public no more and past nothing: it shows a line that is not active.
-- 5401 and 5501 are the cash collect (4) and market (5) services.
INSERT INTO access_points (id, account, application, kind, name, description, disabled, public, suspended, system, access_code, stops, file_type, updated) VALUES
  (5101, 1001, 902, 1, 'Customer care', 'Answers for our customers', 0, 1, 0, 0, '*811#', '2030-12-31', 1, '2024-03-01 12:00:00'),
  (5102, 1001, 902, 1, 'Quiz', 'Questions of the week', 1, 1, 0, 0, '*812#', '2030-12-31', 13, '2024-03-01 12:00:00'),
  (5103, 1001, 902, 1, 'Old survey', 'Kept from another application', 0, 0, 1, 0, '', '2030-12-31', 0, '2024-03-01 12:00:00'),
  (5104, 1001, 902, 1, 'Opening hours', 'When the shop is open', 0, 1, 0, 0, '', '2030-12-31', 0, '2024-03-01 12:00:00'),
  (5301, 1001, 904, 3, 'Best product', 'Vote for the product of the month', 0, 1, 0, 0, '*813#', '2030-12-31', 0, '2024-03-01 12:00:00'),
  (5302, 1001, 904, 3, 'Delivery rating', 'Rate how your parcel came', 0, 1, 0, 0, '*809#', '2030-12-31', 0, '2024-03-01 12:00:00'),
  (5401, 1001, 901, 4, 'ZR Wallet', 'Cash Collect service', 0, 0, 0, 0, '', NULL, 0, '2024-03-01 12:00:00'),
  (5501, 1001, 901, 5, 'Cash desk', 'Market service', 1, 0, 0, 0, '', NULL, 0, '2024-03-01 12:00:00');

-- The rest of each access point's record, by load reply slot, as last saved.

-- 5101
INSERT INTO access_point_settings (access_point, slot, value) VALUES
  (5101, 3, '1'),
  (5101, 6, '+237699001122'),
  (5101, 7, 'Name,Phone_Number'),
  (5101, 8, 'Customer,Phone'),
  (5101, 11, 'Welcome to Demo Shop.' || char(13, 10) || 'Choose an option below.'),
  (5101, 12, 'City'),
  (5101, 14, '0'),
  (5101, 15, '0'),
  (5101, 22, '+237699001122'),
  (5101, 29, '0'),
  (5101, 30, '0'),
  (5101, 31, '0'),
  (5101, 32, '5'),
  (5101, 33, '+237699000001'),
  (5101, 34, '+237699000002,+237699000003'),
  (5101, 35, '05/03/2024'),
  (5101, 40, '0,5301,0'),
  (5101, 41, '0,50,0'),
  (5101, 42, '0,3,0'),
  (5101, 43, '08:00:00'),
  (5101, 44, '20:00:00'),
  (5101, 46, '1'),
  (5101, 47, '0'),
  (5101, 48, 'Opening hours,Rate our shop,Talk to us'),
  (5101, 49, '1,2,3'),
  (5101, 50, 'Mon-Sat 8-20,Vote for a product,A person calls back'),
  (5101, 51, '1,1,0'),
  (5101, 52, '1002'),
  (5101, 53, 'Partner Shop'),
  (5101, 56, '5102,0,0'),
  (5101, 57, 'Enter your code'),
  (5101, 58, 'Code not found'),
  (5101, 59, 'None,None,12'),
  (5101, 60, '0'),
  (5101, 61, '*901#,*902#'),
  (5101, 62, '5'),
  (5101, 63, '0'),
  (5101, 64, 'https://shop.example/ussd'),
  (5101, 65, '0,1'),
  (5101, 66, 'None,None,*801*3#'),
  (5101, 67, '40'),
  (5101, 68, '0'),
  (5101, 70, '1'),
  (5101, 71, 'XAF'),
  (5101, 72, '0'),
  (5101, 73, '1'),
  (5101, 74, 'F5101'),
  (5101, 75, '0'),
  (5101, 76, 'Sorry, this service is private.'),
  (5101, 77, '0'),
  (5101, 78, 'Upper(Name),Phone_Number'),
  (5101, 79, '0'),
  (5101, 80, '5102'),
  (5101, 81, '0'),
  (5101, 82, 'PIN'),
  (5101, 83, 'Result := 1;'),
  (5101, 84, '1'),
  (5101, 85, '5102'),
  (5101, 86, '5301'),
  (5101, 87, 'Name, Phone_Number'),
  (5101, 88, '5'),
  (5101, 89, '0'),
  (5101, 91, '0'),
  (5101, 92, '$FF2E7D32'),
  (5101, 93, '$FFFFFFFF'),
  (5101, 94, '11:1:11:7'),
  (5101, 95, '5:5:5:5'),
  (5101, 97, '0'),
  (5101, 99, '0'),
  (5101, 107, '0'),
  (5101, 108, '1,1,1,1,1'),
  (5101, 109, '$FFFFFFFF'),
  (5101, 110, '1'),
  (5101, 111, '0,0,0'),
  (5101, 112, '0,Rate us!:$FFFFFFFF:$FFCFB8B8:1,0'),
  (5101, 113, '0'),
  (5101, 115, '0'),
  (5101, 117, '0'),
  (5101, 118, '0'),
  (5101, 119, 'SK-5101'),
  (5101, 120, '0'),
  (5101, 121, '0');

-- 5301
INSERT INTO access_point_settings (access_point, slot, value) VALUES
  (5301, 3, '1'),
  (5301, 7, 'Shoes,Bags,Watches'),
  (5301, 8, 'Leather shoes,Hand bags,Wrist watches'),
  (5301, 14, '0'),
  (5301, 15, '0'),
  (5301, 18, '1,2,3'),
  (5301, 19, '1,1,0'),
  (5301, 35, '01/01/2024'),
  (5301, 40, '0,5302,0'),
  (5301, 41, '0,100,0'),
  (5301, 42, '0,1,5'),
  (5301, 43, '08:00:00'),
  (5301, 44, '20:00:00'),
  (5301, 56, '0,0,5102'),
  (5301, 59, '0,7,0'),
  (5301, 66, '0,new,0'),
  (5301, 71, 'XAF'),
  (5301, 108, '1,1,1,1,1'),
  (5301, 111, '0,0,0'),
  (5301, 112, '0,0,Limited!');

-- 5102
INSERT INTO access_point_settings (access_point, slot, value) VALUES
  (5102, 3, '1'),
  (5102, 6, '+237699001122'),
  (5102, 7, 'Name,Phone_Number'),
  (5102, 8, 'Customer,Phone'),
  (5102, 11, 'Quiz of the week.' || char(13, 10) || 'Answer three questions.'),
  (5102, 12, 'City'),
  (5102, 14, '0'),
  (5102, 15, '0'),
  (5102, 22, '+237699001122'),
  (5102, 29, '0'),
  (5102, 30, '0'),
  (5102, 31, '0'),
  (5102, 32, '5'),
  (5102, 33, '+237699000001'),
  (5102, 34, '+237699000002,+237699000003'),
  (5102, 35, '05/03/2024'),
  (5102, 40, '0,5301,0'),
  (5102, 41, '0,50,0'),
  (5102, 42, '0,3,0'),
  (5102, 43, '08:00:00'),
  (5102, 44, '20:00:00'),
  (5102, 46, '1'),
  (5102, 47, '0'),
  (5102, 48, 'Opening hours,Rate our shop,Talk to us'),
  (5102, 49, '1,2,3'),
  (5102, 50, 'Mon-Sat 8-20,Vote for a product,A person calls back'),
  (5102, 51, '1,1,0'),
  (5102, 52, '1002'),
  (5102, 53, 'Partner Shop'),
  (5102, 56, '5102,0,0'),
  (5102, 57, 'Enter your code'),
  (5102, 58, 'Code not found'),
  (5102, 59, 'None,None,12'),
  (5102, 60, '0'),
  (5102, 61, '*901#,*902#'),
  (5102, 62, '5'),
  (5102, 63, '0'),
  (5102, 64, 'https://shop.example/ussd'),
  (5102, 65, '0,1'),
  (5102, 66, 'None,None,*801*3#'),
  (5102, 67, '40'),
  (5102, 68, '0'),
  (5102, 70, '1'),
  (5102, 71, 'XAF'),
  (5102, 72, '0'),
  (5102, 73, '1'),
  (5102, 75, '0'),
  (5102, 76, 'Sorry, this service is private.'),
  (5102, 77, '0'),
  (5102, 78, 'Upper(Name),Phone_Number'),
  (5102, 79, '0'),
  (5102, 80, '5102'),
  (5102, 81, '0'),
  (5102, 82, 'PIN'),
  (5102, 83, 'Result := 1;'),
  (5102, 84, '1'),
  (5102, 85, '5102'),
  (5102, 86, '5301'),
  (5102, 87, 'Name, Phone_Number'),
  (5102, 88, '5'),
  (5102, 89, '0'),
  (5102, 91, '0'),
  (5102, 92, '$FF2E7D32'),
  (5102, 93, '$FFFFFFFF'),
  (5102, 94, '11:1:11:7'),
  (5102, 95, '5:5:5:5'),
  (5102, 97, '0'),
  (5102, 99, '0'),
  (5102, 107, '0'),
  (5102, 108, '1,1,1,1,1'),
  (5102, 109, '$FFFFFFFF'),
  (5102, 110, '1'),
  (5102, 111, '0,0,0'),
  (5102, 112, '0,Rate us!:$FFFFFFFF:$FFCFB8B8:1,0'),
  (5102, 113, '0'),
  (5102, 115, '0'),
  (5102, 117, '0'),
  (5102, 118, '0'),
  (5102, 120, '0'),
  (5102, 121, '0');

-- 5103
INSERT INTO access_point_settings (access_point, slot, value) VALUES
  (5103, 3, '0'),
  (5103, 6, '+237699001122'),
  (5103, 7, 'Name,Phone_Number'),
  (5103, 8, 'Customer,Phone'),
  (5103, 11, 'Thank you for taking our old survey.'),
  (5103, 12, 'City'),
  (5103, 14, '0'),
  (5103, 15, '0'),
  (5103, 22, '+237699001122'),
  (5103, 29, '0'),
  (5103, 30, '0'),
  (5103, 31, '0'),
  (5103, 32, '5'),
  (5103, 33, '+237699000001'),
  (5103, 34, '+237699000002,+237699000003'),
  (5103, 35, '05/03/2024'),
  (5103, 40, '0,5301,0'),
  (5103, 41, '0,50,0'),
  (5103, 42, '0,3,0'),
  (5103, 43, '08:00:00'),
  (5103, 44, '20:00:00'),
  (5103, 46, '1'),
  (5103, 47, '0'),
  (5103, 48, 'Opening hours,Rate our shop,Talk to us'),
  (5103, 49, '1,2,3'),
  (5103, 50, 'Mon-Sat 8-20,Vote for a product,A person calls back'),
  (5103, 51, '1,1,0'),
  (5103, 52, '1002'),
  (5103, 53, 'Partner Shop'),
  (5103, 56, '5102,0,0'),
  (5103, 57, 'Enter your code'),
  (5103, 58, 'Code not found'),
  (5103, 59, 'None,None,12'),
  (5103, 60, '0'),
  (5103, 61, '*901#,*902#'),
  (5103, 62, '5'),
  (5103, 63, '0'),
  (5103, 64, 'https://shop.example/ussd'),
  (5103, 65, '0,1'),
  (5103, 66, 'None,None,*801*3#'),
  (5103, 67, '40'),
  (5103, 68, '0'),
  (5103, 70, '1'),
  (5103, 71, 'XAF'),
  (5103, 72, '0'),
  (5103, 73, '1'),
  (5103, 75, '0'),
  (5103, 76, 'Sorry, this service is private.'),
  (5103, 77, '0'),
  (5103, 78, 'Upper(Name),Phone_Number'),
  (5103, 79, '0'),
  (5103, 80, '5102'),
  (5103, 81, '0'),
  (5103, 82, 'PIN'),
  (5103, 83, 'Result := 1;'),
  (5103, 84, '1'),
  (5103, 85, '5102'),
  (5103, 86, '5301'),
  (5103, 87, 'Name, Phone_Number'),
  (5103, 88, '5'),
  (5103, 89, '0'),
  (5103, 91, '0'),
  (5103, 92, '$FF2E7D32'),
  (5103, 93, '$FFFFFFFF'),
  (5103, 94, '11:1:11:7'),
  (5103, 95, '5:5:5:5'),
  (5103, 97, '0'),
  (5103, 99, '0'),
  (5103, 107, '0'),
  (5103, 108, '1,1,1,1,1'),
  (5103, 109, '$FFFFFFFF'),
  (5103, 110, '1'),
  (5103, 111, '0,0,0'),
  (5103, 112, '0,Rate us!:$FFFFFFFF:$FFCFB8B8:1,0'),
  (5103, 113, '0'),
  (5103, 115, '0'),
  (5103, 117, '0'),
  (5103, 118, '0'),
  (5103, 120, '0'),
  (5103, 121, '0');

-- 5104
INSERT INTO access_point_settings (access_point, slot, value) VALUES
  (5104, 3, '1'),
  (5104, 6, '+237699001122'),
  (5104, 7, 'Name,Phone_Number'),
  (5104, 8, 'Customer,Phone'),
  (5104, 11, 'Open Monday to Saturday, 8:00 to 20:00.'),
  (5104, 12, 'City'),
  (5104, 14, '0'),
  (5104, 15, '0'),
  (5104, 22, '+237699001122'),
  (5104, 29, '0'),
  (5104, 30, '0'),
  (5104, 31, '0'),
  (5104, 32, '5'),
  (5104, 33, '+237699000001'),
  (5104, 34, '+237699000002,+237699000003'),
  (5104, 35, '05/03/2024'),
  (5104, 40, '0,5301,0'),
  (5104, 41, '0,50,0'),
  (5104, 42, '0,3,0'),
  (5104, 43, '08:00:00'),
  (5104, 44, '20:00:00'),
  (5104, 46, '1'),
  (5104, 47, '0'),
  (5104, 48, 'Opening hours,Rate our shop,Talk to us'),
  (5104, 49, '1,2,3'),
  (5104, 50, 'Mon-Sat 8-20,Vote for a product,A person calls back'),
  (5104, 51, '1,1,0'),
  (5104, 52, '1002'),
  (5104, 53, 'Partner Shop'),
  (5104, 56, '5102,0,0'),
  (5104, 57, 'Enter your code'),
  (5104, 58, 'Code not found'),
  (5104, 59, 'None,None,12'),
  (5104, 60, '0'),
  (5104, 61, '*901#,*902#'),
  (5104, 62, '5'),
  (5104, 63, '0'),
  (5104, 64, 'https://shop.example/ussd'),
  (5104, 65, '0,1'),
  (5104, 66, 'None,None,*801*3#'),
  (5104, 67, '40'),
  (5104, 68, '0'),
  (5104, 70, '1'),
  (5104, 71, 'XAF'),
  (5104, 72, '0'),
  (5104, 73, '1'),
  (5104, 75, '0'),
  (5104, 76, 'Sorry, this service is private.'),
  (5104, 77, '0'),
  (5104, 78, 'Upper(Name),Phone_Number'),
  (5104, 79, '0'),
  (5104, 80, '5102'),
  (5104, 81, '0'),
  (5104, 82, 'PIN'),
  (5104, 83, 'Result := 1;'),
  (5104, 84, '1'),
  (5104, 85, '5102'),
  (5104, 86, '5301'),
  (5104, 87, 'Name, Phone_Number'),
  (5104, 88, '5'),
  (5104, 89, '0'),
  (5104, 91, '0'),
  (5104, 92, '$FF2E7D32'),
  (5104, 93, '$FFFFFFFF'),
  (5104, 94, '11:1:11:7'),
  (5104, 95, '5:5:5:5'),
  (5104, 97, '0'),
  (5104, 99, '0'),
  (5104, 107, '0'),
  (5104, 108, '1,1,1,1,1'),
  (5104, 109, '$FFFFFFFF'),
  (5104, 110, '1'),
  (5104, 111, '0,0,0'),
  (5104, 112, '0,Rate us!:$FFFFFFFF:$FFCFB8B8:1,0'),
  (5104, 113, '0'),
  (5104, 115, '0'),
  (5104, 117, '0'),
  (5104, 118, '0'),
  (5104, 120, '0'),
  (5104, 121, '0');

-- 5302
INSERT INTO access_point_settings (access_point, slot, value) VALUES
  (5302, 3, '1'),
  (5302, 7, 'Fast,On time,Late'),
  (5302, 8, 'Came early,Came on the day,Came late'),
  (5302, 14, '0'),
  (5302, 15, '0'),
  (5302, 18, '1,2,3'),
  (5302, 19, '1,1,0'),
  (5302, 35, '01/01/2024'),
  (5302, 40, '0,5302,0'),
  (5302, 41, '0,100,0'),
  (5302, 42, '0,1,5'),
  (5302, 43, '08:00:00'),
  (5302, 44, '20:00:00'),
  (5302, 56, '0,0,5102'),
  (5302, 59, '0,7,0'),
  (5302, 66, '0,new,0'),
  (5302, 71, 'XAF'),
  (5302, 108, '1,1,1,1,1'),
  (5302, 111, '0,0,0'),
  (5302, 112, '0,0,Limited!');

-- 5401
INSERT INTO access_point_settings (access_point, slot, value) VALUES
  (5401, 23, '71,72'),
  (5401, 24, 'ZR Wallet,Cash desk'),
  (5401, 25, '71');

-- 5501
INSERT INTO access_point_settings (access_point, slot, value) VALUES
  (5501, 23, '71,72'),
  (5501, 24, 'ZR Wallet,Cash desk'),
  (5501, 25, '72');

-- Demo Shop's USSD codes: 7003 expired in the summer, so "Best product" no
-- longer answers on it; 7004 is switched off, 7005 expired unpaid; 7006 to
-- 7008 are free for a new vote or inquiry; 7009 is "Delivery rating"'s. The
-- applications' links (*801# to *804#) are not among them: they are the
-- terminal's own menus of those applications, so that each code opens one
-- service, of the code's own kind.
INSERT INTO access_codes (id, account, code, name, kind, expires, disabled, country, paid) VALUES
  (7001, 1001, '*811#', 'Customer care', 1, '2030-12-31', 0, '237', 1),
  (7002, 1001, '*812#', 'Quiz', 1, '2030-12-31', 0, '237', 1),
  (7003, 1001, '*813#', 'Best product vote', 3, '2026-06-30', 0, '237', 1),
  (7004, 1001, '*814#', 'Delivery line', 1, '2025-12-31', 1, '237', 1),
  (7005, 1001, '*805#', 'Old promotion', 3, '2023-12-31', 0, '237', 0),
  (7006, 1001, '*806#', 'Spare vote line', 3, '2030-12-31', 0, '237', 1),
  (7007, 1001, '*807#', 'Spare line', 1, '2030-12-31', 0, '237', 1),
  (7008, 1001, '*808#', 'Spare line', 1, '2030-12-31', 0, '237', 1),
  (7009, 1001, '*809#', 'Delivery rating', 3, '2030-12-31', 0, '237', 1);

-- The operators a plan's external credit goes through.
INSERT INTO billing_operators (id, name) VALUES
  (7, 'MTN'),
  (8, 'Orange');

-- Customer care's three plans, two pages of two: Premium is off and locked,
-- linked to Basic; Weekend has the second page to itself.
INSERT INTO billing_plans (id, account, access_point, access_point_kind, name, disabled, status_lock, all_dates, starts, stops, all_days, days, credit, currency, expiry, x_value, first_access_only, each_access, ext_credit, all_times, hour_from, hour_to, channel, deny_multiple, linked, operator, saved) VALUES
  (61, 1001, 5101, 1, 'Basic', 0, 0, 0, '2026-03-01', '2027-12-31', 0, '1111100', '100', 'XAF', 2, '0', 1, 0, '0', 0, '08:00:00', '18:00:00', 2, 1, 0, '8', '2026-03-01 10:00:00'),
  (62, 1001, 5101, 1, 'Premium', 1, 1, 1, '2026-03-01', '2027-12-31', 0, '1111100', '250', 'XAF', 2, '0', 1, 0, '50', 0, '08:00:00', '18:00:00', 2, 1, 61, '8', '2026-03-01 10:05:00'),
  (63, 1001, 5101, 1, 'Weekend', 0, 0, 1, '2026-03-01', '2027-12-31', 0, '0000011', '500', 'XAF', 0, '0', 0, 0, '100', 1, '08:00:00', '18:00:00', 0, 0, 0, '7', '2026-03-01 10:10:00');

-- Twenty days of traffic up to the seed's day, the same for the inquiry and
-- both votes: a period asked picks its days out of them.
INSERT INTO access_point_days (access_point, day, votes, visits, visitors) VALUES
  (5101, '2026-11-26', 1, 3, 1),
  (5101, '2026-11-27', 8, 25, 23),
  (5101, '2026-11-28', 4, 14, 12),
  (5101, '2026-11-29', 11, 36, 34),
  (5101, '2026-11-30', 7, 21, 19),
  (5101, '2026-12-01', 3, 10, 8),
  (5101, '2026-12-02', 10, 32, 30),
  (5101, '2026-12-03', 6, 21, 19),
  (5101, '2026-12-04', 2, 6, 4),
  (5101, '2026-12-05', 9, 28, 26),
  (5101, '2026-12-06', 5, 17, 15),
  (5101, '2026-12-07', 1, 6, 4),
  (5101, '2026-12-08', 8, 24, 22),
  (5101, '2026-12-09', 4, 13, 11),
  (5101, '2026-12-10', 11, 35, 33),
  (5101, '2026-12-11', 7, 24, 22),
  (5101, '2026-12-12', 3, 9, 7),
  (5101, '2026-12-13', 10, 31, 29),
  (5101, '2026-12-14', 6, 20, 18),
  (5101, '2026-12-15', 2, 9, 7),
  (5301, '2026-11-26', 1, 3, 1),
  (5301, '2026-11-27', 8, 25, 23),
  (5301, '2026-11-28', 4, 14, 12),
  (5301, '2026-11-29', 11, 36, 34),
  (5301, '2026-11-30', 7, 21, 19),
  (5301, '2026-12-01', 3, 10, 8),
  (5301, '2026-12-02', 10, 32, 30),
  (5301, '2026-12-03', 6, 21, 19),
  (5301, '2026-12-04', 2, 6, 4),
  (5301, '2026-12-05', 9, 28, 26),
  (5301, '2026-12-06', 5, 17, 15),
  (5301, '2026-12-07', 1, 6, 4),
  (5301, '2026-12-08', 8, 24, 22),
  (5301, '2026-12-09', 4, 13, 11),
  (5301, '2026-12-10', 11, 35, 33),
  (5301, '2026-12-11', 7, 24, 22),
  (5301, '2026-12-12', 3, 9, 7),
  (5301, '2026-12-13', 10, 31, 29),
  (5301, '2026-12-14', 6, 20, 18),
  (5301, '2026-12-15', 2, 9, 7),
  (5302, '2026-11-26', 1, 3, 1),
  (5302, '2026-11-27', 8, 25, 23),
  (5302, '2026-11-28', 4, 14, 12),
  (5302, '2026-11-29', 11, 36, 34),
  (5302, '2026-11-30', 7, 21, 19),
  (5302, '2026-12-01', 3, 10, 8),
  (5302, '2026-12-02', 10, 32, 30),
  (5302, '2026-12-03', 6, 21, 19),
  (5302, '2026-12-04', 2, 6, 4),
  (5302, '2026-12-05', 9, 28, 26),
  (5302, '2026-12-06', 5, 17, 15),
  (5302, '2026-12-07', 1, 6, 4),
  (5302, '2026-12-08', 8, 24, 22),
  (5302, '2026-12-09', 4, 13, 11),
  (5302, '2026-12-10', 11, 35, 33),
  (5302, '2026-12-11', 7, 24, 22),
  (5302, '2026-12-12', 3, 9, 7),
  (5302, '2026-12-13', 10, 31, 29),
  (5302, '2026-12-14', 6, 20, 18),
  (5302, '2026-12-15', 2, 9, 7);

-- The days the visitors were charged; the last one also counts free accesses.
INSERT INTO billing_days (access_point, day, credit, billings, gsm_credit, free_accesses) VALUES
  (5101, '2026-11-28', 50, 1, 0, 0),
  (5101, '2026-12-01', 100, 2, 25, 0),
  (5101, '2026-12-04', 0, 1, 75, 0),
  (5101, '2026-12-07', 150, 3, 0, 0),
  (5101, '2026-12-11', 50, 1, 25, 0),
  (5101, '2026-12-15', 200, 4, 0, 14),
  (5301, '2026-11-28', 50, 1, 0, 0),
  (5301, '2026-12-01', 100, 2, 25, 0),
  (5301, '2026-12-04', 0, 1, 75, 0),
  (5301, '2026-12-07', 150, 3, 0, 0),
  (5301, '2026-12-11', 50, 1, 25, 0),
  (5301, '2026-12-15', 200, 4, 0, 9),
  (5302, '2026-11-28', 50, 1, 0, 0),
  (5302, '2026-12-01', 100, 2, 25, 0),
  (5302, '2026-12-04', 0, 1, 75, 0),
  (5302, '2026-12-07', 150, 3, 0, 0),
  (5302, '2026-12-11', 50, 1, 25, 0),
  (5302, '2026-12-15', 200, 4, 0, 9);

-- What each vote offers, with its rate; the votes are counted on one day.
INSERT INTO vote_items (id, access_point, name, alias, rate) VALUES
  (41, 5301, 'Shoes', 'shoes', 4.5),
  (42, 5301, 'Bags', 'bags', 3.8),
  (43, 5301, 'Watches', 'watches', 3.1),
  (51, 5302, 'Fast', 'fast', 4.5),
  (52, 5302, 'On time', 'ontime', 3.8),
  (53, 5302, 'Late', 'late', 3.1);

INSERT INTO vote_item_days (item, day, votes) VALUES
  (41, '2026-12-10', 18),
  (42, '2026-12-10', 12),
  (43, '2026-12-10', 6),
  (51, '2026-12-10', 9),
  (52, '2026-12-10', 14),
  (53, '2026-12-10', 3);

-- The competitions and odds types the platform offers; "Best product" bets
-- on two of the three competitions and one odds type.
INSERT INTO competitions (id, name, game_type) VALUES
  (31, 'Premier Cup', 0),
  (32, 'City League', 0),
  (33, 'Youth Trophy', 0);

INSERT INTO vote_competitions (access_point, competition) VALUES
  (5301, 31),
  (5301, 32);

INSERT INTO odds_types (id, name, game_type) VALUES
  (1, '1X2', 0),
  (2, 'Double Chance', 0),
  (3, 'Over/Under 2.5', 0);

INSERT INTO vote_odds_types (access_point, odds_type) VALUES
  (5301, 1);

-- A live match (kicked off the hour before the demo starts), tomorrow's and
-- yesterday's finished one; the finished one is switched off. A score is
-- known once its half is played: the live match has its half-time score
-- only, the one to come none.
INSERT INTO matches (id, match, competition, access_point, team1, team2, full_time, half_time, custom_id, kickoff, kicks_off_live, disabled, auto_update, extra_time, penalties, file_group) VALUES
  (12, 4455, 31, 5301, 'Lions', 'Eagles', '', '1-0', 'C7', '2026-12-15 18:00:00', 1, 0, 1, '0', '0', '31'),
  (13, 4456, 31, 5301, 'Bulls', 'Hawks', '', '', 'C8', '2026-12-16 20:00:00', 0, 0, 0, '0', '0', '31'),
  (14, 4457, 32, 5301, 'Sharks', 'Tigers', '3-3', '1-2', 'C9', '2026-12-14 16:30:00', 0, 1, 1, '1', '4-2', '32');

-- The live match's odds: two types on offer, the third switched off; the
-- other two matches are bet on their result.
INSERT INTO match_odds (id, match, odds_type, names, odds, disabled, auto_update) VALUES
  (1, 4455, '1X2', 'Home,Draw,Away', '1.85,3.40,4.10', 0, 1),
  (2, 4455, 'Double Chance', '1X,12,X2', '1.20,1.30,1.90', 0, 0),
  (3, 4455, 'Over/Under 2.5', 'Over,Under', '1.95,1.85', 1, 0),
  (4, 4456, '1X2', 'Home,Draw,Away', '2.10,3.10,3.30', 0, 1),
  (5, 4457, '1X2', 'Home,Draw,Away', '2.40,3.00,2.90', 0, 0);

-- Nine tickets on "Best product", three pages of three: a won and settled
-- one, a lost one by the terminal, a refunded one switched off, in turn.
INSERT INTO vote_tickets (id, access_point, code, name, phone, gateway, bet, odds, max_odds, gain, max_gain, currency, disabled, win, lost, refund, settled, archived, completed, settle_balance, placed, settled_at) VALUES
  (7000, 5301, 'T1', 'Ama', '699000101', 0, '500', '2.10', '2.10', '1050', '1050', 'XAF', 0, 1, 0, 0, 1, 0, 1, '1050', '2026-12-15 10:00:00', '2026-12-15 10:10:00'),
  (7001, 5301, 'T2', 'Bello', '699000102', 1, '1000', '3.40', '4.00', '0', '4000', 'XAF', 0, 0, 1, 0, 1, 0, 2, '0', '2026-12-15 10:01:00', '2026-12-15 10:12:00'),
  (7002, 5301, 'T3', 'Chen', '699000103', 0, '250', '1.85', '1.85', '0', '462', 'XAF', 1, 0, 0, 1, 0, 0, 0, '0', '2026-12-15 10:02:00', NULL),
  (7003, 5301, 'T4', 'Ama', '699000101', 0, '500', '2.10', '2.10', '1050', '1050', 'XAF', 0, 1, 0, 0, 1, 0, 1, '1050', '2026-12-15 10:03:00', '2026-12-15 10:10:00'),
  (7004, 5301, 'T5', 'Bello', '699000102', 1, '1000', '3.40', '4.00', '0', '4000', 'XAF', 0, 0, 1, 0, 1, 0, 2, '0', '2026-12-15 10:04:00', '2026-12-15 10:12:00'),
  (7005, 5301, 'T6', 'Chen', '699000103', 0, '250', '1.85', '1.85', '0', '462', 'XAF', 1, 0, 0, 1, 0, 0, 0, '0', '2026-12-15 10:05:00', NULL),
  (7006, 5301, 'T7', 'Ama', '699000101', 0, '500', '2.10', '2.10', '1050', '1050', 'XAF', 0, 1, 0, 0, 1, 0, 1, '1050', '2026-12-15 10:06:00', '2026-12-15 10:10:00'),
  (7007, 5301, 'T8', 'Bello', '699000102', 1, '1000', '3.40', '4.00', '0', '4000', 'XAF', 0, 0, 1, 0, 1, 0, 2, '0', '2026-12-15 10:07:00', '2026-12-15 10:12:00'),
  (7008, 5301, 'T9', 'Chen', '699000103', 0, '250', '1.85', '1.85', '0', '462', 'XAF', 1, 0, 0, 1, 0, 0, 0, '0', '2026-12-15 10:08:00', NULL);

-- Bello's combined ticket: the live match's home team won, the next match's
-- pick lost, so the ticket is lost.
INSERT INTO ticket_bets (id, ticket, code, match, team, odds, odds_type, voted, disabled, win, lost) VALUES
  (81, 7001, 'V81', 4455, 'Lions', '2.10', '1X2', '2026-12-15 10:00:00', 0, 1, 0),
  (82, 7001, 'V82', 4456, 'Eagles', '1.85', '1X2', '2026-12-15 10:00:00', 0, 0, 1);

-- Demo Shop's two customer files.
INSERT INTO crm_files (id, account, name) VALUES
  (801, 1001, 'Wholesale customers'),
  (802, 1001, 'Market day buyers');

-- The live match so far: two home goals and an away card.
INSERT INTO match_events (id, match, event, side, category, minute, extra_minute, player, assist) VALUES
  (901, 4455, 'Goal', 1, 'Score', 12, 0, 'S. Eto', 'P. Mboma'),
  (902, 4455, 'Yellow Card', 2, 'Card', 40, 2, 'M. Kalla', ''),
  (903, 4455, 'Goal', 1, 'Score', 77, 0, 'R. Song', 'A. Song');
