#pragma once

#include "platform/host_api.h"

// Leaves `suite` null when the host has no such suite.
inline void AcquirePicaSuite(PF_InData* in_data, const char* name, int version, const void** suite) {
  *suite = nullptr;
  if (in_data->pica_basicP) in_data->pica_basicP->AcquireSuite(name, version, suite);
}

inline void ReleasePicaSuite(PF_InData* in_data, const char* name, int version, const void* suite) {
  if (suite && in_data->pica_basicP) in_data->pica_basicP->ReleaseSuite(name, version);
}
