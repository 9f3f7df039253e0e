#pragma once

#include <QImage>
#include <string>
#include <vector>

namespace clank::art {

/// Writes a PNG file, making its folder if need be. Throws when it cannot.
void SavePicture(const QImage& picture, const std::string& path);

/// A grid of labelled pictures of one size.
class Sheet {
 public:
  /// With 0 columns the grid is made about as wide as a screen is.
  explicit Sheet(int columns = 0) : m_Columns(columns) {}

  void Add(QImage picture, const std::string& label);
  void Save(const std::string& path) const;

 private:
  struct Cell {
    QImage picture;
    QString label;
  };

  int m_Columns;
  std::vector<Cell> m_Cells;
};

}  // namespace clank::art
