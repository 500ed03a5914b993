#pragma once
// Values the calculation cannot take: on saving, each is refused like a range check, with the
// focus back on its control.
#include "Platform/Ui/DataExchange.h"

// A value the calculation divides by: one not above 0.
void DDV_ValorPositivo(CDataExchange* dx, double valor);
// A quantity that cannot be negative, such as a flow: one below 0.
void DDV_ValorNoNegativo(CDataExchange* dx, double valor);
// An air temperature in °C: one at or below absolute zero.
void DDV_TemperaturaAire(CDataExchange* dx, double celsius);
