#pragma once

// These namespaces give classes their full names, which show in messages and pool names (see TypeName.h).
// They are inline, so code inside `ringside` never has to spell them out.
namespace ringside {
inline namespace GameFramework {
inline namespace Debugger {}
inline namespace LogicControl {}
inline namespace LogicModel {}
inline namespace Procedure {}
inline namespace UI {}
}  // namespace GameFramework
inline namespace GameMain {
inline namespace Boxer {}
inline namespace Guide {}
}  // namespace GameMain
inline namespace GameWork {
inline namespace Data {}
}  // namespace GameWork
inline namespace Guidesystem {}
inline namespace PerloJson {}
inline namespace SdkTools {}
inline namespace Tools {}
}  // namespace ringside
