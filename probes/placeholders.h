#pragma once
// Texts a probe gives when it cannot answer: the report's placeholders, which
// outputs that want data leave out.

#include "report/placeholders.h"
