// form.h -- fills in a form: a page source with fields and repeated passages (content/charts/FORMAT.md).
#pragma once
#include <map>
#include <string>
#include <vector>

using Fields = std::map<std::string, std::string>;
using Lists = std::map<std::string, std::vector<Fields>>;

// The page source. `common` holds everywhere, an entry of a list in the passage repeated for it.
std::string fill_form(const std::string& path, const Fields& common, const Lists& lists);
