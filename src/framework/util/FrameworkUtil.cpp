#include "framework/util/FrameworkUtil.h"

#include "framework/util/Util.h"

Tallow::ShortText FrameworkUtil::ShortStr(double num) { return Tallow::Util::ShortStr(num, ShowDecimal()); }
