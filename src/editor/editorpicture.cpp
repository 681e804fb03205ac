// SPDX-License-Identifier: MIT
#include "editorpicture.h"

#include <QIconEngine>
#include <QPainter>
#include <QPaintDevice>
#include <QGuiApplication>
#include <memory>

namespace {

constexpr QSize Small(16, 16);
constexpr QSize Large(32, 32);

class TEditorPictureEngine : public QIconEngine {
public:
    explicit TEditorPictureEngine(const QString &name) : m_name(name) {}

    QIconEngine *clone() const override { return new TEditorPictureEngine(*this); }

    QString key() const override { return QStringLiteral("TEditorPictureEngine"); }

    // What Qt's pixmap engine answers for the two files, without reading
    // them: sizes are asked at ratio 1, where the 16 x 16 file is the one
    // that counts, shrunk to fit a smaller size.
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        QSize actual = Small;
        if (actual.width() > size.width() || actual.height() > size.height())
            actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        if (mode != QIcon::Normal || state != QIcon::Off)
            return {};
        return {Small, Large};
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // The files' own engine takes the @2x file for a ratio of 2, so the
    // ratio goes with the size it is asked in.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        if (scale > 1.0)
            return files().pixmap((QSizeF(size) / scale).toSize(), scale, mode, state);
        return files().pixmap(size, 1.0, mode, state);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QPaintDevice *device = painter->device();
        const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, scaledPixmap(rect.size() * ratio, mode, state, ratio));
    }

private:
    // Shared with every copy, so that the files are read once.
    struct Files {
        QIcon icon;
        bool read = false;
    };

    const QIcon &files()
    {
        if (!m_files->read) {
            m_files->icon.addFile(QStringLiteral(":/icons/%1.xpm").arg(m_name), Small);
            m_files->icon.addFile(QStringLiteral(":/icons/%1@2x.xpm").arg(m_name), Large);
            m_files->read = true;
        }
        return m_files->icon;
    }

    QString m_name;
    std::shared_ptr<Files> m_files = std::make_shared<Files>();
};

} // namespace

QIcon editorPicture(const char *name) { return QIcon(new TEditorPictureEngine(QLatin1String(name))); }
