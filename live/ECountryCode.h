// ECountryCode: the countries a player may choose, by their two-letter codes (a code's text is the
// member's name).
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::Data {

// The members are ISO 3166 style two-letter codes, ordered by the countries' English names and not
// by code, which is why DZ stands between AL and AS. A value is not a position in the country
// catalogue: CountrySelect finds its starting entry by the text "US", never by the number 218. Not
// every assigned code has a member; KP and AQ, for example, are absent.
enum class ECountryCode {
  // Ten members to a row, so each row starts at a multiple of ten and a gap or a repeated value is
  // easy to spot.
  AF = 0, AX = 1, AL = 2, DZ = 3, AS = 4, AD = 5, AO = 6, AI = 7, AG = 8, AR = 9,
  AM = 10, AW = 11, AU = 12, AT = 13, AZ = 14, BS = 15, BH = 16, BD = 17, BB = 18, BY = 19,
  BE = 20, BZ = 21, BJ = 22, BM = 23, BT = 24, BO = 25, BQ = 26, BA = 27, BW = 28, BR = 29,
  BN = 30, BG = 31, BF = 32, BI = 33, KH = 34, CM = 35, CA = 36, CV = 37, KY = 38, CF = 39,
  TD = 40, CL = 41, CN = 42, CO = 43, KM = 44, CG = 45, CD = 46, CK = 47, CR = 48, CI = 49,
  HR = 50, CU = 51, CW = 52, CY = 53, CZ = 54, DK = 55, DJ = 56, DM = 57, DO = 58, EC = 59,
  EG = 60, SV = 61, GQ = 62, ER = 63, EE = 64, ET = 65, FO = 66, FJ = 67, FI = 68, FR = 69,
  GF = 70, PF = 71, GA = 72, GM = 73, GE = 74, DE = 75, GH = 76, GI = 77, GR = 78, GL = 79,
  GD = 80, GP = 81, GU = 82, GT = 83, GG = 84, GN = 85, GW = 86, GY = 87, HT = 88, HN = 89,
  HK = 90, HU = 91, IS = 92, IN = 93, ID = 94, IR = 95, IQ = 96, IE = 97, IL = 98, IT = 99,
  // XK is a user-assigned code in common use, not one that ISO 3166 has officially assigned.
  JM = 100, JP = 101, JE = 102, JO = 103, KZ = 104, KE = 105, KI = 106, KR = 107, XK = 108, KW = 109,
  KG = 110, LA = 111, LV = 112, LB = 113, LS = 114, LR = 115, LY = 116, LI = 117, LT = 118, LU = 119,
  MO = 120, MK = 121, MG = 122, MW = 123, MY = 124, MV = 125, ML = 126, MT = 127, MH = 128, MQ = 129,
  MR = 130, MU = 131, YT = 132, MX = 133, FM = 134, MD = 135, MC = 136, MN = 137, ME = 138, MS = 139,
  MA = 140, MZ = 141, MM = 142, NA = 143, NR = 144, NP = 145, NL = 146, NC = 147, NZ = 148, NI = 149,
  NE = 150, NG = 151, NU = 152, MP = 153, NO = 154, OM = 155, PK = 156, PW = 157, PS = 158, PA = 159,
  PG = 160, PY = 161, PE = 162, PH = 163, PL = 164, PT = 165, PR = 166, QA = 167, RE = 168, RO = 169,
  RU = 170, RW = 171, BL = 172, KN = 173, LC = 174, MF = 175, VC = 176, WS = 177, SM = 178, ST = 179,
  SA = 180, SN = 181, RS = 182, SC = 183, SL = 184, SG = 185, SX = 186, SK = 187, SI = 188, SB = 189,
  SO = 190, ZA = 191, SS = 192, ES = 193, LK = 194, SD = 195, SR = 196, SZ = 197, SE = 198, CH = 199,
  SY = 200, TW = 201, TJ = 202, TZ = 203, TH = 204, TL = 205, TG = 206, TO = 207, TT = 208, TN = 209,
  TR = 210, TM = 211, TC = 212, TV = 213, UG = 214, UA = 215, AE = 216, GB = 217, US = 218, UY = 219,
  // The last value, 229, is one below kCountryCodeCount. A country added after it takes 230, and
  // the count must then become 231.
  UZ = 220, VU = 221, VE = 222, VN = 223, VG = 224, VI = 225, EH = 226, YE = 227, ZM = 228, ZW = 229,
};

// The number of members; they are valued 0 to kCountryCodeCount - 1 with no gaps.
inline constexpr int32_t kCountryCodeCount = 230;

// The member's name; "" for a value outside the list.
std::string ToString(ECountryCode code);
// Registers the member names for the field tables.
void RegisterCountryCodes(engine::ComponentRegistry& registry);

}  // namespace Pellar_Tavlin::Data
