-- The quiz's visitors: Grace came back, so the quiz has fewer visitors than
-- visits, and its visitors list without details shows each one once.
INSERT INTO visitors (phone, name, country, city) VALUES
  ('+23769902001', 'Grace Abena', 'Cameroon', 'Kribi'),
  ('+23769902002', 'Hugo Mbida', 'Cameroon', 'Edea');
INSERT INTO access_point_visits (id, access_point, phone, kind, media, visited) VALUES
  (8961, 5102, '+23769902001', 0, 0, '2026-12-07 10:00:00'),
  (8962, 5102, '+23769902002', 0, 0, '2026-12-08 11:00:00'),
  (8963, 5102, '+23769902001', 1, 1, '2026-12-09 12:00:00');
