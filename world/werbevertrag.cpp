/*
 * Decodes the monthly amount from a sponsor record's raw bytes.
 */
#include "world/werbevertrag.h"

#include "system/bytes.h"

int32_t Get_Werbe_Betrag(const uint8_t* vertrag) { return int32_t(Lese_U32(vertrag + WERBUNG_BETRAG)); }
