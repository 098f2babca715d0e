#include "start/qt_translation.h"

#include <QCoreApplication>
#include <QTranslator>
#include <atomic>
#include <memory>
#include <mutex>

namespace zorkun {

namespace {

// A catalogue read when a text is first asked of it: reading qtbase_ru maps
// pages of its file (0.15 MB) that the first window never needs, since it
// shows nothing of Qt's own. Whether it loads is checked as it is installed,
// and that reading is let go again at once. Until read it holds nothing
// (isEmpty), so installing it asks nothing of it; the layout direction that
// Qt then asks comes from the program's catalogue.
class FirstNeedTranslator : public QTranslator {
public:
    FirstNeedTranslator(QString name, QString folder, QObject *parent)
        : QTranslator(parent), m_name(std::move(name)), m_folder(std::move(folder))
    {
    }

    bool loads() const
    {
        QTranslator read;
        return read.load(m_name, m_folder) && !read.isEmpty();
    }

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        // Qt may ask from any thread.
        std::call_once(m_once, [this] {
            m_loaded = std::make_unique<QTranslator>();
            (void)m_loaded->load(m_name, m_folder);
            m_read = true;
        });
        return m_loaded->translate(context, sourceText, disambiguation, n);
    }

    bool isEmpty() const override { return !m_read || m_loaded->isEmpty(); }

private:
    QString m_name;
    QString m_folder;
    mutable std::once_flag m_once;
    mutable std::unique_ptr<QTranslator> m_loaded;
    mutable std::atomic<bool> m_read = false;
};

bool install(QTranslator *translator, bool loaded)
{
    if (loaded && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace

bool installQtTranslation(const QString &folder)
{
    auto *qt = new FirstNeedTranslator(QStringLiteral("qtbase_ru"), folder, QCoreApplication::instance());
    const bool installed = qt->loads();
    if (installed)
        QCoreApplication::installTranslator(qt); // false: nothing read yet
    else
        delete qt;
    // Installed last, so asked first; it holds only what qtbase_ru lacks.
    auto *own = new QTranslator(QCoreApplication::instance());
    install(own, own->load(QStringLiteral("zorkun_ru"), QStringLiteral(":/translations")));
    return installed;
}

} // namespace zorkun
