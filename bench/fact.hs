-- 10000! by repeated multiplication, checked by its remainder modulo a
-- prime and its number of decimal digits.
import System.Exit

fact :: Integer -> Integer
fact n = if n < 1 then 1 else n * fact (n - 1)

main :: IO ()
main = do
    let f = fact 10000
    if f `mod` 1000000007 == 531950728 && length (show f) == 35660
        then exitWith ExitSuccess
        else exitWith (ExitFailure 1)
