// A market answer that window tests read whatever they search: three rows of
// two publications, 120 results over three pages, then one row per further block.
#pragma once

#include "market/market/MarketRequests.h"
#include "tools/platform-sim/CommandRules.h"
#include "tools/platform-sim/PlatformSim.h"

namespace zr::market {

inline const char* const kMarketReply =
    R"json({"commands":{"ZR_MARKET_PRODUCTS":[{"match":{"10":"2"},"reply":["1","3`120`{elapsed-)json"
    R"json(ms}`","4004`","11`","3004`","Deido fresh fish`","Deido Fishers`","1/3/2024 - 31/3/20)json"
    R"json(24`","1`","0`","1`","0`","1`","1`","0`","","Smoked fish 1 kg`","4500`","kg`","XAF`",)json"
    R"json("","1044`","0`","","","0`","Douala`","Deido`","8104`","0`","1`","`",""]},{"match":{")json"
    R"json(10":"3"},"reply":["1","3`120`{elapsed-ms}`","4005`","12`","3005`","Bonapriso spices`)json"
    R"json(","Spice House`","1/3/2024 - 31/3/2024`","1`","0`","1`","0`","1`","1`","0`","","Pepp)json"
    R"json(er 250 g`","900`","jar`","XAF`","","1045`","0`","","","0`","Douala`","Bonapriso`","8)json"
    R"json(105`","0`","1`","`",""]},{"reply":["3","3`120`{elapsed-ms}`","4001`4002`4003`","7`7`)json"
    R"json(9`","3001`3002`3003`","Akwa market week`Akwa market week`Bonaberi rice days`","Mama )json"
    R"json(Ngo Foods`Mama Ngo Foods`Bonaberi Traders`","1/3/2024 - 31/3/2024`1/3/2024 - 31/3/20)json"
    R"json(24`1/3/2024 - 31/3/2024`","1`1`0`","0`0`1`","1`1`0`","0`0`1`","1`1`0`","1`1`1`","0`0)json"
    R"json(`1`","","Palm oil 5 L`Cassava flour 1 kg`Rice 25 kg`","6500`1200`18000`","can`bag`sa)json"
    R"json(ck`","XAF`XAF`XAF`","","1042`1042`1043`","1`0`1`","","","12`0`0`","Douala`Douala`Dou)json"
    R"json(ala`","Akwa`Akwa``","8101`8102`8103`","0`0`0`","1`1`0`","```",""]}]}})json";

// The simulator answers the market search with it; false when it cannot be read.
inline bool UseFixedMarket(sim::PlatformSim& sim) {
  const auto rules = sim::ParseCommandTable(kMarketReply);
  if (!rules) return false;
  sim.SetRules(kMarketProductsCommand, rules->value(kMarketProductsCommand));
  return true;
}

}  // namespace zr::market
