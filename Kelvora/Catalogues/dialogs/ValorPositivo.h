#pragma once
// A value the calculation divides by: on saving, one not above 0 is refused like a range check.
#include "Platform/Ui/DataExchange.h"

void DDV_ValorPositivo(CDataExchange* dx, double valor);
