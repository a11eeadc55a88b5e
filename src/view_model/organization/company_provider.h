#pragma once

#include "model/entity/organization/company.h"

#include <functional>
#include <memory>
#include <optional>

class CompanySelectModel;

// The organization selected at the moment of the call: what a model that loads an
// organization's records asks before each request.
using CompanyProvider = std::function<std::optional<Company>()>;

// The selection of `companies` at each call; none once that model is gone.
CompanyProvider selectedCompanyOf(const std::shared_ptr<CompanySelectModel> &companies);
