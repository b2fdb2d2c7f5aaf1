import QtQuick
import Kivos

SignUpScreen {
    form: layout

    LoginFormLayout {
        id: layout

        icon: "sparkle"
        title: "Create your account"
        subtitle: "We'll send you a code to confirm it's you. Pick a password of 8+ characters with a number."
        nextText: "Sign up"
    }
}
