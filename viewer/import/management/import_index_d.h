// The readers of the service file: edition 03 (also the electric, machinery and agriculture
// forms), edition 02, and the sewage works agency's supplement.
#pragma once

#include "viewer/import/management/management_reader.h"

namespace rv::import {

class ImportINDEX_D03 : public MainFileReader {
 public:
  ImportINDEX_D03();

 private:
  models::Edition EditionRead() const override { return models::Edition::kService03; }
};

class ImportINDEX_D02 : public MainFileReader {
 public:
  ImportINDEX_D02();

 private:
  models::Edition EditionRead() const override { return models::Edition::kService02; }
};

class ImportINDEX_DJ01 : public SupplementReader {
 public:
  ImportINDEX_DJ01();

 private:
  models::Edition EditionRead() const override { return models::Edition::kServiceSupplement; }
};

}  // namespace rv::import
