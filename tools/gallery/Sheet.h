#pragma once
// A picture sheet: rows of a caption and one or more pictures, written out as one PNG.
#include <QImage>
#include <QString>
#include <vector>

namespace gallery {

class Sheet {
public:
    explicit Sheet(QString title) : title_(std::move(title)) {}
    /// Adds a row: a caption and pictures side by side, each magnified `zoom` times.
    void add(const QString& caption, const std::vector<QImage>& pictures, int zoom = 1);
    /// Writes the sheet to `path`; false when it cannot be written.
    bool save(const QString& path) const;

private:
    struct Row {
        QString caption;
        std::vector<QImage> pictures;
    };
    QString title_;
    std::vector<Row> rows_;
};

} // namespace gallery
