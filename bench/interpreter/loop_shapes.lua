-- The pipeline benchmark's loop shapes in Lua 5.4, the baseline of their ratios: arguments are the
-- shape's name and the passes; prints the seconds taken by the passes.
local shape, passes = arg[1], tonumber(arg[2])
local t, h, l, s, u, p = 0, 0, 0, "", "", "abcdef"
local start = os.clock()
if shape == "for_if_parens" or shape == "for_if_bare" then
  for i = 1, passes do
    t = t + i
    if t > 0 then h = h + 1 end
    s = "a" .. "b"
  end
elseif shape == "while" then
  local i = 0
  while i < passes do
    i = i + 1
    t = t + i
  end
elseif shape == "call_in_condition" then
  for i = 1, passes do
    if #p > 3 then h = h + 1 end
  end
elseif shape == "call_in_expression" then
  for i = 1, passes do
    l = #p + 1
  end
elseif shape == "nested_calls" then
  for i = 1, passes do
    u = string.upper(string.sub(p, 1, 3))
  end
elseif shape == "three_calls" then
  for i = 1, passes do
    s = string.sub(p, 1, 3)
    l = #s
    u = string.upper(s)
  end
elseif shape == "call_in_for_bound" then
  for i = 1, passes + #p do
    t = t + i
  end
elseif shape == "boolean_condition" then
  local b = false
  for i = 1, passes do
    if b then h = h + 1 else h = h + 2 end
  end
elseif shape == "then_else_bare" then
  for i = 1, passes do
    t = t + i
    if t > 0 then h = h + 1 else break end
  end
else
  error("unknown shape " .. tostring(shape))
end
print(os.clock() - start)
