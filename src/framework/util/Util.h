#pragma once

// The everyday half of Util: money and logging. The rest is in NodeUtil.h, RandomHelper.h and Conversions.h.
#include "framework/log/Log.h"
#include "framework/util/Money.h"
#include "framework/util/MoneyText.h"
