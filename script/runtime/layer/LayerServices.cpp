// The interpreter's view of the layer's pending inputs, input timing and session objects.
#include "script/runtime/layer/MultipurposeLayer.h"

namespace zr::runtime {

// Hands the interpreter's calls on pending inputs and session objects to the layer's stores,
// Inputs and SessionObjects, and returns each store's answer unchanged. No rule is applied here,
// so what a missing record or name yields is decided by the store. Two methods do more than pass a
// call on: adding an input rebuilds the request in the store's argument type, and the timing is
// put together from the layer's state and its debug switches.
int TMultipurposeLayer::InputRecordAdd(const interp::TInputRecord& request) {
  // Only the fields assigned below reach the store: a field added to both types is lost until it
  // is copied here too.
  TInputRecordArgs args;
  args.InputRequest = request.InputRequest;
  args.SessionID = request.SessionID;
  args.AccountID = request.AccountID;
  args.UserID = request.UserID;
  args.VirtualAccountID = request.VirtualAccountID;
  args.APNEng = request.APNEng;
  args.AppID = request.AppID;
  args.TimeOut = request.TimeOut;
  args.GUIType = request.GUIType;
  args.ServiceCode = request.ServiceCode;
  args.InSubRoutine = request.InSubRoutine;
  args.ExternalReturnedValue = request.ExternalReturnedValue;
  args.Status = request.Status;
  return Inputs.InputRecordAdd(args);
}

int TMultipurposeLayer::InputRecordGetBySession(const QString& SessionID) const {
  return Inputs.InputRecordGetBySession(SessionID);
}

std::optional<interp::TInputRecord> TMultipurposeLayer::InputRecord(int index) const {
  return Inputs.Record(index);
}

// The caller's function makes the edit, so this layer needs no setter for each field of a record.
bool TMultipurposeLayer::InputRecordUpdate(
    int index, const std::function<void(interp::TInputRecord&)>& change) {
  return Inputs.Update(index, change);
}

// State() and Debug() each lock and copy on their own, so a change made between the two calls can
// show in one half of the result and not in the other.
interp::TInputTiming TMultipurposeLayer::InputTiming() const {
  const TDebugSettings debug = Debug();
  const TLayerState state = State();
  interp::TInputTiming timing;
  // The general timeout comes from the state, where StartRole sets it to 30; before the start it
  // is 0.
  timing.InputsTimeOut = state.InputsTimeOut;
  timing.InputsTimeOutUssdNative = debug.InputsTimeOutUssdNative;
  timing.InputsTimeOutUssdVirtual = debug.InputsTimeOutUssdVirtual;
  timing.InputsTimeOutTerminal = debug.InputsTimeOutTerminal;
  timing.InputsLoopWaitTime = debug.InputsLoopWaitTime;
  timing.InputsReUseTimeOutPercentageUssd = debug.InputsReUseTimeOutPercentageUssd;
  timing.InputsReUseTimeOutPercentageTerminal = debug.InputsReUseTimeOutPercentageTerminal;
  timing.InputsReUseTimeOutPercentageUssdVirtual = debug.InputsReUseTimeOutPercentageUssdVirtual;
  timing.InputsExitOnAbort = state.InputsExitOnAbort;
  timing.DEBUG_Inputs = debug.DEBUG_Inputs;
  timing.DEBUG_AccountID = debug.DEBUG_AccountID;
  return timing;
}

bool TMultipurposeLayer::SessionObjectAdd(const QString& Name, const QString& Value,
                                          const QString& GroupID) {
  return SessionObjects.SessionObjectAdd(Name, Value, GroupID);
}

bool TMultipurposeLayer::SessionObjectSet(const QString& Name, const QString& Value,
                                          const QString& GroupID) {
  return SessionObjects.SessionObjectSet(Name, Value, GroupID);
}

bool TMultipurposeLayer::SessionObjectDel(const QString& Name, const QString& GroupID) {
  return SessionObjects.SessionObjectDel(Name, GroupID);
}

int TMultipurposeLayer::SessionObjectDelGroup(const QString& GroupID) {
  return SessionObjects.SessionObjectDelGroup(GroupID);
}

std::optional<QString> TMultipurposeLayer::SessionObjectGet(const QString& Name,
                                                            const QString& GroupID) const {
  return SessionObjects.Value(Name, GroupID);
}

}  // namespace zr::runtime
