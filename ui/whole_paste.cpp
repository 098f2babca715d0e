#include "ui/whole_paste.h"

#include <QValidator>

namespace zorkun::ui {

namespace {

// Lets QLineEdit keep one character more than the longest text: a change that
// reaches that length may have been cut, and an Invalid answer makes the box
// undo the change whole.
class LengthValidator : public QValidator {
public:
    LengthValidator(int longest, QObject *parent) : QValidator(parent), m_longest(longest) {}

    State validate(QString &input, int &) const override
    {
        return input.size() > m_longest ? Invalid : Acceptable;
    }

private:
    int m_longest;
};

} // namespace

void refuseOverlongText(QLineEdit *box, int longest)
{
    box->setMaxLength(longest + 1);
    box->setValidator(new LengthValidator(longest, box));
}

} // namespace zorkun::ui
