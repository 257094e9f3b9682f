/*
 * Maps an employee's quality to a colour and a localized name, and its type to a name, by
 * comparing in turn and falling back to a last value.
 */
#include "club/staff/EmpoyeeExtension.h"

#include "data/localization/Localization.h"

namespace ringside::EmpoyeeExtension {

// A quality that is neither advanced nor medium gets the last colour. The parsed result is
// dereferenced directly, so each literal must stay a well-formed colour.
Color ToColor(EEmployeeQuality quality) {
    if (quality == EEmployeeQuality::advanced) return *Color::FromHex("#B86BEF");
    if (quality == EEmployeeQuality::medium) return *Color::FromHex("#5576D6");
    return *Color::FromHex("#68E8C3");
}

std::string ToName(EEmployeeQuality quality) {
    if (quality == EEmployeeQuality::advanced) return Localization::Get(MutilanguageDefine::IDS_COMMON_2005);
    if (quality == EEmployeeQuality::medium) return Localization::Get(MutilanguageDefine::IDS_COMMON_2004);
    return Localization::Get(MutilanguageDefine::IDS_COMMON_2003);
}

// The three listed types are looked up in Localization; another value gets the fixed text.
std::string ToName(EEmployeeType type) {
    if (type == EEmployeeType::E1) return Localization::Get(MutilanguageDefine::IDS_COMMON_2000);
    if (type == EEmployeeType::E2) return Localization::Get(MutilanguageDefine::IDS_COMMON_2001);
    if (type == EEmployeeType::roomEmployee) return Localization::Get(MutilanguageDefine::IDS_COMMON_2002);
    return "新手";
}

}  // namespace ringside::EmpoyeeExtension
