/*
 * Turns an error number into its Japanese text and carries both in an exception. The constructor
 * that takes only a number looks the text up and delegates to the other one.
 */
#include "platform/runtime/AppError.h"

namespace platform {

std::string errorDescription(int number)
{
    switch (number) {
    case err::InvalidCall: return "プロシージャの呼び出し、または引数が不正です。";
    case err::Overflow: return "オーバーフローしました。";
    case err::OutOfMemory: return "メモリが不足しています。";
    case err::SubscriptOutOfRange: return "インデックスが有効範囲にありません。";
    case err::TypeMismatch: return "型が一致しません。";
    case err::BadFileName: return "ファイル名または番号が不正です。";
    case err::FileNotFound: return "ファイルが見つかりません。";
    case err::DeviceIO: return "デバイス I/O エラーです。";
    case err::DiskFull: return "ディスクの空き容量が不足しています。";
    case err::InputPastEnd: return "ファイルにこれ以上データがありません。";
    case err::PathFileAccess: return "パス名が無効です。";
    case err::PathNotFound: return "パスが見つかりません。";
    case err::InvalidProperty: return "プロパティの値が不正です。";
    case err::InvalidPicture: return "ピクチャが無効です。";
    // Any number without a case ends here, so the lookup cannot fail: 54, for instance, has no
    // constant.
    default: return "アプリケーション定義またはオブジェクト定義のエラーです。";
    }
}

AppError::AppError(int number) : AppError(number, errorDescription(number)) {}

// The text is kept twice: the base class needs it for what(), the member lets description() return
// a std::string by reference.
AppError::AppError(int number, const std::string& description)
    : std::runtime_error(description), number_(number), description_(description)
{
}

} // namespace platform
