-- The evaluator benchmark's loop in Lua 5.4, the baseline of its ratio: prints the seconds taken.
local passes = tonumber(arg[1])
local t, s, p = 0, "", "ab"
local start = os.clock()
for i = 1, passes do
  t = t + i
  if t > 5 then s = p .. "x" end
end
print(os.clock() - start)
