-- The pipeline benchmark's built-in loop in Lua 5.4, the baseline of its ratio: prints the seconds
-- taken by the passes.
local passes = tonumber(arg[1])
local p, s, l, u = "abcdef", "", 0, ""
local start = os.clock()
for i = 1, passes do
  s = string.sub(p, 1, 3)
  l = #s
  u = string.upper(s)
end
print(os.clock() - start)
