// The readers of the construction file: edition 03 (with its machinery variant), edition 02
// (also the expressway companies' file), and the sewage works agency's supplement.
#pragma once

#include "viewer/import/management/management_reader.h"

namespace rv::import {

class ImportINDEX_C03 : public MainFileReader {
 public:
  ImportINDEX_C03();

 private:
  // The machinery variant for the codes that declare it, edition 03 otherwise.
  models::Edition EditionRead() const override;
};

class ImportINDEX_C02 : public MainFileReader {
 public:
  ImportINDEX_C02();

 private:
  models::Edition EditionRead() const override { return models::Edition::kConstruction02; }
};

class ImportINDEX_CJ01 : public SupplementReader {
 public:
  ImportINDEX_CJ01();

 private:
  models::Edition EditionRead() const override {
    return models::Edition::kConstructionSupplement;
  }
};

}  // namespace rv::import
