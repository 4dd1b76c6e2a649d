/*
 * Borrows function suites from the host and gives them back. AcquiredSuite acquires on
 * construction and releases on destruction; test it before using the arrow, since the pointer may
 * be null.
 */
#pragma once

#include "platform/host_api.h"

// Leaves `suite` null when the host has no such suite.
inline void AcquirePicaSuite(PF_InData* in_data, const char* name, int version, const void** suite) {
  *suite = nullptr;
  if (in_data->pica_basicP) in_data->pica_basicP->AcquireSuite(name, version, suite);
}

// Skips a suite that was not obtained, so releases match acquisitions.
inline void ReleasePicaSuite(PF_InData* in_data, const char* name, int version, const void* suite) {
  if (suite && in_data->pica_basicP) in_data->pica_basicP->ReleaseSuite(name, version);
}

// A suite of the host, until it goes out of scope.
template <class Suite>
class AcquiredSuite {
 public:
  AcquiredSuite(PF_InData* in_data, const char* name, int version)
      : in_data_(in_data), name_(name), version_(version) {
    AcquirePicaSuite(in_data, name, version, &suite_);
  }
  // A copy would release the same acquisition a second time.
  AcquiredSuite(const AcquiredSuite&) = delete;
  AcquiredSuite& operator=(const AcquiredSuite&) = delete;
  ~AcquiredSuite() { ReleasePicaSuite(in_data_, name_, version_, suite_); }

  explicit operator bool() const { return suite_; }
  const Suite* operator->() const { return static_cast<const Suite*>(suite_); }

 private:
  PF_InData* in_data_;
  // Not copied, so the text must outlive this object.
  const char* name_;
  int version_;
  const void* suite_;
};
