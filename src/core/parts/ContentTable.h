#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace clank {

/// Rows from a content file, which is read and checked when one is first asked for.
template <class Row>
class ContentTable {
 public:
  using Reader = std::vector<Row> (*)();
  explicit constexpr ContentTable(Reader read) : m_Read(read) {}

  std::vector<Row>& Rows() {
    if (!m_Rows) m_Rows = m_Read();
    return *m_Rows;
  }
  int Count() { return static_cast<int>(Rows().size()); }

  /// By position, or by the enumeration that the table follows. Throws when there is no such row.
  template <class Index>
  Row& operator[](Index index) {
    return Rows().at(static_cast<std::size_t>(index));
  }

 private:
  Reader m_Read;
  std::optional<std::vector<Row>> m_Rows;
};

}  // namespace clank
