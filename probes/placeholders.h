#pragma once
// The probes write the report's placeholder texts where they cannot answer.

#include "report/placeholders.h"
